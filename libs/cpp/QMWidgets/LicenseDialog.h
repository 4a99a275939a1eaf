#pragma once

#include "TopWidget.h"

class QTextEdit;

namespace QMWidgets {

// The end-user licence agreement in a frameless window. The owner supplies
// the text; agreeing is remembered in the setting "License".
class LicenseDialog : public TopWidget
{
    Q_OBJECT

public:
    explicit LicenseDialog(QWidget* parent = nullptr);

    void setText(const QString& html);
    QTextEdit* textView() const;

    // Whether the user has agreed before (false until then).
    static bool hasAgreed();

public slots:
    void slotAccept();
    void slotDisagree();

private:
    QTextEdit* m_textView = nullptr;
};

} // namespace QMWidgets
