#pragma once

#include <QMap>
#include <QPixmap>
#include <QWidget>

class QAbstractButton;
class QPushButton;
class QVBoxLayout;

namespace QMWidgets {

class UltraRadioBoxPopup;

// A compact chooser: shows the current option's picture with a small arrow; a
// press opens a popup below it listing every other option with its text.
class UltraRadioBox : public QWidget
{
    Q_OBJECT

public:
    explicit UltraRadioBox(QWidget* parent = nullptr);

    void addButton(QAbstractButton* button, const QString& text);
    void selectButton(QAbstractButton* button);
    void setButtonVisible(QAbstractButton* button, bool visible);
    QAbstractButton* currentButton() const;
    void setPopupOpacity(const float& opacity);
    void hidePopup();

signals:
    void buttonClicked();
    void actionPerformed();

public slots:
    void slotButtonClicked();
    void slotFocusChanged(QWidget* oldWidget, QWidget* newWidget);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_popupLayout = nullptr;
    UltraRadioBoxPopup* m_popup = nullptr;
    QPixmap m_shownPixmap;
    QMap<QAbstractButton*, QPushButton*> m_textButtons;
    QAbstractButton* m_currentButton = nullptr;
    QPixmap m_normalPixmap;
    QPixmap m_hoverPixmap;
};

} // namespace QMWidgets
