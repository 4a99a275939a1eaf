#include "AniSwitch.h"

#include "CheckButton.h"
#include "WidgetStyle.h"

#include <QBoxLayout>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>
#include <QStyle>

namespace QMWidgets {

AniSwitch::AniSwitch(QWidget* parent)
    : QWidget(parent)
{
}

AniSwitch::~AniSwitch()
{
    // The machine has no parent; it animates widgets that die with the switch.
    delete m_machine;
}

void AniSwitch::setup(bool withIcon, bool on)
{
    if (m_initialised)
        return;
    m_initialised = true;
    const int w = width();
    const int h = height();

    m_icon = new CheckButton;
    m_icon->setFixedSize(h, h);
    m_icon->setFlat(true);
    setObjectNameAndToolTip(m_icon, QStringLiteral("AniSwitchIcon"), QString());
    connect(m_icon, &CheckButton::toggled, this, &AniSwitch::toggled);

    m_track = new QWidget;
    // Styling hook: the track draws the two halves under the handle, and knows
    // the state, so that the "on" half can go dark while the handle covers it
    // (the handle's rounded corners would let it show through).
    m_track->setObjectName(QStringLiteral("AniSwitchTrack"));
    m_track->setProperty("on", on);
    connect(m_icon, &CheckButton::toggled, m_track, [this](bool checked) {
        m_track->setProperty("on", checked);
        m_track->style()->unpolish(m_track);
        m_track->style()->polish(m_track);
        m_track->update();
    });
    auto* onArea = new QPushButton;
    onArea->setObjectName(QStringLiteral("AniSwitchOnArea"));
    auto* offArea = new QPushButton;
    offArea->setObjectName(QStringLiteral("AniSwitchOffArea"));
    // The visible area is the one the handle does not cover: it switches to the other state.
    connect(onArea, &QPushButton::clicked, this, &AniSwitch::slotSetOff);
    connect(offArea, &QPushButton::clicked, this, &AniSwitch::slotSetOn);
    auto* trackBox = new QHBoxLayout(m_track);
    trackBox->setContentsMargins(0, 0, 0, 0);
    trackBox->setSpacing(0);
    trackBox->addWidget(onArea);
    trackBox->addStretch(1);
    trackBox->addWidget(offArea);

    m_handle = new QPushButton(m_track);
    m_handle->setAutoFillBackground(true);
    m_handle->setFlat(true);
    if (withIcon) {
        m_handle->setFixedSize(w / 2 - h / 2, h);
    } else {
        m_icon->hide();
        m_handle->setFixedSize(w / 2, h);
    }
    m_handle->show();
    m_handle->raise();
    m_handle->setObjectName(QStringLiteral("AniSwitchHandler"));

    m_machine = new QStateMachine;
    auto* offState = m_offState = new QState(m_machine);
    offState->assignProperty(m_handle, "pos", QPoint(0, 0));
    offState->assignProperty(m_icon, "checked", false);
    auto* onState = m_onState = new QState(m_machine);
    onState->assignProperty(m_handle, "pos", QPoint(m_handle->width(), 0));
    onState->assignProperty(m_icon, "checked", true);
    m_machine->setInitialState(on ? onState : offState);

    QSignalTransition* handleOn = offState->addTransition(m_handle, &QPushButton::clicked, onState);
    QSignalTransition* handleOff = onState->addTransition(m_handle, &QPushButton::clicked, offState);
    QSignalTransition* iconOn = offState->addTransition(m_icon, &CheckButton::onClicked, onState);
    QSignalTransition* iconOff = onState->addTransition(m_icon, &CheckButton::offClicked, offState);

    auto* slideOn = new QPropertyAnimation(m_handle, "pos", m_machine);
    slideOn->setDuration(400);
    auto* slideOff = new QPropertyAnimation(m_handle, "pos", m_machine);
    slideOff->setDuration(400);
    handleOn->addAnimation(slideOn);
    iconOn->addAnimation(slideOn);
    handleOff->addAnimation(slideOff);
    iconOff->addAnimation(slideOff);

    m_machine->start();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_icon);
    layout->addWidget(m_track);
}

bool AniSwitch::isOn() const
{
    return m_icon && m_icon->isChecked();
}

CheckButton* AniSwitch::icon() const
{
    return m_icon;
}

QPushButton* AniSwitch::handle() const
{
    return m_handle;
}

QWidget* AniSwitch::track() const
{
    return m_track;
}

void AniSwitch::slotSetOn()
{
    setOn(true);
}

void AniSwitch::slotSetOff()
{
    setOn(false);
}

void AniSwitch::setOn(bool b)
{
    // Before setup() there is no state to change.
    if (!m_icon)
        return;
    // The machine starts from the event loop; until then a change would be
    // lost and its initial state would set the old state back.
    if (!m_machine->isRunning())
        m_machine->setInitialState(b ? m_onState : m_offState);
    m_icon->setChecked(b);
}

void AniSwitch::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
}

} // namespace QMWidgets
