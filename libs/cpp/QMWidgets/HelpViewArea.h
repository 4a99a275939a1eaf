#pragma once

#include <QFrame>

class QButtonGroup;
class QHBoxLayout;
class QSignalMapper;
class QTimer;

namespace QMWidgets {

class HelpDisplay;

// The slide picture above a row of numbered slide buttons; a timer steps
// through the slides until a button is clicked.
class HelpViewArea : public QFrame
{
    Q_OBJECT

public:
    explicit HelpViewArea(QWidget* parent = nullptr);

    // Adds a slide and its button, numbered from 1 within this area.
    void addSlide(const QString& path);

public slots:
    void slotButtonClicked();
    void slotShowSlide(const QString& path);
    void slotShowNextSlide();
    void slotStartSlideShow();
    void slotStopSlideShow();

private:
    QTimer* m_timer = nullptr;
    HelpDisplay* m_display = nullptr;
    QHBoxLayout* m_buttonsBox = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
    QSignalMapper* m_slideMapper = nullptr;
};

} // namespace QMWidgets
