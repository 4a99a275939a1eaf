/*
 * Builds a slide viewer: a HelpDisplay above a centred row of numbered, checkable buttons that sit
 * in one exclusive group. Each button's toggled signal passes through the signal mapper to
 * slotShowSlide with that button's slide path, so checking a button shows its slide, whether a
 * click or the timer checked it. While the timer runs, slotShowNextSlide checks the following
 * button every four seconds and wraps round at the end. A click on any button stops the timer.
 * Slides must be added before slotStartSlideShow has anything to check.
 */
#include "HelpViewArea.h"

#include "App.h"
#include "HelpDisplay.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalMapper>
#include <QTimer>
#include <QVBoxLayout>

namespace QMWidgets {

namespace {
void setupSlideButton(QPushButton* button, const QString& name)
{
    button->setFlat(true);
    button->setFixedSize(18, 18);
    button->setObjectName(name);
    button->setCheckable(true);
}
}

// The display's minimum size is the small one only when an App exists and reports a small screen.
// Without an App it gets 400 x 300.
HelpViewArea::HelpViewArea(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("HelpViewArea"));

    m_timer = new QTimer(this);
    m_timer->setInterval(4000);
    connect(m_timer, &QTimer::timeout, this, &HelpViewArea::slotShowNextSlide);

    m_slideMapper = new QSignalMapper(this);
    connect(m_slideMapper, &QSignalMapper::mappedString, this, &HelpViewArea::slotShowSlide);

    m_display = new HelpDisplay;
    const App* app = App::instance();
    if (app && app->isSmallScreen())
        m_display->setMinimumSize(280, 220);
    else
        m_display->setMinimumSize(400, 300);

    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    connect(m_buttonGroup, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this, &HelpViewArea::slotButtonClicked);

    m_buttonsBox = new QHBoxLayout;
    m_buttonsBox->setContentsMargins(0, 0, 0, 0);
    m_buttonsBox->setSpacing(3);
    // The stretches on both sides keep the buttons centred under the display.
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch(1);
    buttonRow->addLayout(m_buttonsBox);
    buttonRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(m_display);
    layout->addLayout(buttonRow);
}

void HelpViewArea::addSlide(const QString& path)
{
    // The label is counted before the button joins the group, so the third slide added gets "3".
    auto* button = new QPushButton(QString::number(m_buttonGroup->buttons().size() + 1));
    setupSlideButton(button, QStringLiteral("HelpSlideButton"));
    m_buttonGroup->addButton(button);
    m_buttonsBox->addWidget(button);
    // toggled is emitted on unchecking as well as on checking, so the button that loses its check
    // in the exclusive group also sends its path.
    connect(button, &QPushButton::toggled, m_slideMapper, qOverload<>(&QSignalMapper::map));
    // Only clicked stops the show; setChecked from the timer emits toggled but not clicked, so the
    // show goes on.
    connect(button, &QPushButton::clicked, this, &HelpViewArea::slotStopSlideShow);
    m_slideMapper->setMapping(button, path);
}

void HelpViewArea::slotButtonClicked()
{
}

void HelpViewArea::slotShowSlide(const QString& path)
{
    m_display->setSlide(path);
}

void HelpViewArea::slotShowNextSlide()
{
    const QList<QAbstractButton*> buttons = m_buttonGroup->buttons();
    if (buttons.isEmpty())
        return;
    // With nothing checked, indexOf gives -1 and the next index is 0, the first button. With 3
    // buttons and the last one checked, (2 + 1) % 3 = 0 wraps round to the first.
    const int current = buttons.indexOf(m_buttonGroup->checkedButton());
    buttons.at((current + 1) % buttons.size())->setChecked(true);
}

void HelpViewArea::slotStartSlideShow()
{
    const QList<QAbstractButton*> buttons = m_buttonGroup->buttons();
    // Checks the first slide only when none is checked, so a slide picked earlier stays on show.
    if (!m_buttonGroup->checkedButton() && !buttons.isEmpty())
        buttons.first()->setChecked(true);
    m_timer->start();
}

void HelpViewArea::slotStopSlideShow()
{
    m_timer->stop();
}

} // namespace QMWidgets
