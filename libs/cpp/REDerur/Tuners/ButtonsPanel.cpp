#include "ButtonsPanel.h"

#include "TuneButton.h"

#include "QMWidgets/App.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QTimer>

namespace REDerur {

namespace {
constexpr int kButtonCount = 10;
constexpr int kInitialSide = 46;
constexpr int kRepeatInterval = 1000; // ms
}

ButtonsPanel::ButtonsPanel(QWidget* parent)
    : QFrame(parent)
    , m_repeatTimer(new QTimer(this))
{
    m_repeatTimer->setInterval(kRepeatInterval);
    connect(m_repeatTimer, &QTimer::timeout, this, &ButtonsPanel::slotTimeOut);
    setObjectName(QStringLiteral("TuneButtonsPanel"));

    QHBoxLayout* row = new QHBoxLayout;
    row->setContentsMargins(20, 20, 20, 20);
    row->addStretch(1);
    for (int id = 0; id < kButtonCount; ++id) {
        TuneButton* button = new TuneButton;
        button->setObjectName(QStringLiteral("TuneButton"));
        button->setFlat(true);
        button->hide();
        button->setFixedSize(kInitialSide, kInitialSide);
        m_buttons.insert(id, button);
        connect(button, &QPushButton::clicked, this, &ButtonsPanel::slotClicked);
        row->addWidget(button);
    }
    row->addStretch(1);
    setLayout(row);
    // The buttons follow the panel's width; were they to set its minimum
    // width too, every resize would widen the window a little more.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    setSizePolicy(policy);
    for (TuneButton* button : qAsConst(m_buttons))
        button->installEventFilter(this);

    slotSetRepeatMode(QMWidgets::App::instance()->value(QStringLiteral("Repeat"), false).toBool());
}

TuneButton* ButtonsPanel::button(int id) const
{
    return m_buttons.value(id, nullptr);
}

void ButtonsPanel::slotSetRepeatMode(bool on)
{
    m_repeatMode = on;
    for (TuneButton* button : qAsConst(m_buttons)) {
        // Not checkable also drops the checked state.
        button->setCheckable(on);
        button->repaint();
    }
    if (on)
        m_repeatTimer->start();
    else
        m_repeatTimer->stop();
}

void ButtonsPanel::slotClicked(bool checked)
{
    if (!m_repeatMode)
        return;
    for (TuneButton* button : qAsConst(m_buttons))
        button->setChecked(false);
    if (TuneButton* clicked = qobject_cast<TuneButton*>(sender()))
        clicked->setChecked(checked);
}

void ButtonsPanel::slotTimeOut()
{
    for (TuneButton* button : qAsConst(m_buttons)) {
        if (button->isChecked()) {
            button->emitPlay();
            return;
        }
    }
}

void ButtonsPanel::resizeEvent(QResizeEvent* event)
{
    resizeButtons(event->size().width());
    QFrame::resizeEvent(event);
}

bool ButtonsPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A page that shows or hides a string changes how many must fit.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        resizeButtons(width());
    return QFrame::eventFilter(watched, event);
}

void ButtonsPanel::resizeButtons(int panelWidth)
{
    // A sixth and a half of the width, but never more than lets the shown
    // buttons fit side by side.
    int side = static_cast<int>(panelWidth / 6.5);
    int shown = 0;
    for (TuneButton* button : qAsConst(m_buttons))
        shown += button->isVisibleTo(this) ? 1 : 0;
    if (shown > 0) {
        const QMargins margins = layout()->contentsMargins();
        const int room = panelWidth - margins.left() - margins.right() - (shown + 1) * layout()->spacing();
        side = qMax(1, qMin(side, room / shown));
    }
    for (TuneButton* button : qAsConst(m_buttons))
        button->setFixedSize(side, side);
}

} // namespace REDerur
