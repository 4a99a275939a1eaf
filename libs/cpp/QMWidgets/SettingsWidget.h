#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QWidget>

namespace QMWidgets {

// One page of the settings dialog: writes its state into an element of the
// settings file, reads it back from one and applies its values on request.
class SettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsWidget(QWidget* parent = nullptr);

    // The page's element as written by save(); what it holds is the page's business.
    virtual void load(const QDomNode& element) = 0;
    // An element created in document whose tag is tagName().
    virtual QDomElement save(QDomDocument& document) = 0;
    virtual QString tagName() const = 0;

public slots:
    // Makes the page's current values take effect.
    virtual void slotApply();
};

} // namespace QMWidgets
