#include "TunerBasePage.h"

#include "ButtonsPanel.h"
#include "ModesPanel.h"
#include "TuneButton.h"
#include "TunerInstrument.h"
#include "TunersCommonPanel.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMWidgets/App.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QSignalMapper>
#include <QVBoxLayout>

static void initTunerPictures()
{
    Q_INIT_RESOURCE(tunerPictures);
    Q_INIT_RESOURCE(shopIcons);
}

namespace REDerur {

namespace {
constexpr int kTunerVolume = 6;
}

TunerBasePage::TunerBasePage(QWidget* parent)
    : QFrame(parent)
{
    static bool picturesLoaded = false;
    if (!picturesLoaded) {
        initTunerPictures();
        picturesLoaded = true;
    }
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(kTunerVolume);
    setObjectName(QStringLiteral("TunerPage"));
    m_resourcesDir = QMWidgets::App::instance()->resourcesDir();
    setMinimumWidth(kMinimumWidth);
    m_modesPanel = new ModesPanel(nullptr);
    m_buttonsPanel = new ButtonsPanel(nullptr);
    // This page's own "Repeat" switches this page only.
    connect(m_modesPanel, &TunersCommonPanel::repeatModeChangedTo, m_buttonsPanel, &ButtonsPanel::slotSetRepeatMode);

    QVBoxLayout* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_modesPanel);
    column->addStretch(1);
    column->addWidget(m_buttonsPanel);
    setLayout(column);
}

TuneButton* TunerBasePage::button(int id) const
{
    return m_buttonsPanel->button(id);
}

ModesPanel* TunerBasePage::modesPanel() const
{
    return m_modesPanel;
}

void TunerBasePage::setInstrumentPixmap(const QPixmap& pixmap)
{
    m_instrumentPixmap = pixmap;
}

void TunerBasePage::hideCommonButtons()
{
    m_modesPanel->hideCommonButtons();
}

void TunerBasePage::slotPlay(const QString& file)
{
    if (!isVisible())
        return;
    // Read anew for every tone: a pitch chosen on any page applies at once.
    QMMultiMedia::AudioPoolPlayer::instance()->play(file.arg(TunersCommonPanel::storedPitch()));
}

void TunerBasePage::slotSetRepeatMode(bool on)
{
    m_buttonsPanel->slotSetRepeatMode(on);
}

bool TunerBasePage::event(QEvent* event)
{
    const bool handled = QFrame::event(event);
    // Polished with the window, hidden pages too, so the window holds every
    // page's header from the start; relaid out when the header changes.
    if (event->type() == QEvent::Polish || event->type() == QEvent::LayoutRequest)
        fitHeader();
    return handled;
}

void TunerBasePage::fitHeader()
{
    // The header's texts win over the page's minimum width: a header that asks
    // for more room (the bass's extra button, a language's longer words) widens
    // the page. The tone buttons are sized from the width and left out, or
    // every resize would raise the minimum.
    m_modesPanel->ensurePolished();
    const int width = qMax(kMinimumWidth, m_modesPanel->minimumSizeHint().width());
    if (width != minimumWidth())
        setMinimumWidth(width);
}

void TunerBasePage::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(rect());
    if (m_instrumentPixmap.isNull())
        return;
    // Scaled to twice the drawn size, so it is sampled finely, and centred.
    const QPixmap scaled = m_instrumentPixmap.scaled(2 * width(), 2 * height(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int w = scaled.width() / 2;
    const int h = scaled.height() / 2;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(qAbs(width() - w) / 2, qAbs(height() - h) / 2, w, h), scaled);
}

void TunerBasePage::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
}

void TunerBasePage::setUpInstrument(const TunerInstrument& instrument)
{
    setInstrumentPixmap(QPixmap(instrument.picture));
    for (int id = 0; id < instrument.notes.size(); ++id) {
        button(id)->show();
        button(id)->setText(instrument.notes.at(id));
    }
    m_toneMapper = new QSignalMapper(this);
    connect(m_toneMapper, &QSignalMapper::mappedString, this, &TunerBasePage::slotPlay);
    for (int id = 0; id < instrument.notes.size(); ++id) {
        TuneButton* tone = button(id);
        connect(tone, &TuneButton::play, m_toneMapper, QOverload<>::of(&QSignalMapper::map));
        m_toneMapper->setMapping(tone, m_resourcesDir + instrument.sampleName(id));
    }
    const QStringList links = instrument.links(QLocale::system().country());
    m_modesPanel->setMustHaveUrl(links.at(0));
    m_modesPanel->setNiceToHaveUrl(links.at(1));
    m_modesPanel->setReadUrl(links.at(2));
    m_modesPanel->setHearUrl(links.at(3));
    m_modesPanel->setSeeUrl(links.at(4));
    m_modesPanel->setWikipediaUrl(links.at(5));
    m_modesPanel->addMenuSeparator();
    m_modesPanel->buildLinksMenu();
}

} // namespace REDerur
