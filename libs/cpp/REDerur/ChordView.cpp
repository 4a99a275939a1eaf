/*
 * Assembles the chord display: a narrow options column holding the play button and the instrument
 * label, the diagram stacked over the tablature, and the photograph to the right. The child views
 * are created without parents and are adopted once the layouts are set on this frame.
 * setInstrument and setChord hand the same values to all three views, so they show one chord
 * together. The play button's click comes out as this frame's play signal.
 */
#include "ChordView.h"

#include "ChordPhotoView.h"
#include "ChordStandardView.h"
#include "ChordTabView.h"
#include "QMWidgets/App.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace REDerur {

ChordView::ChordView(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("ChordView"));
    setMinimumSize(150, 150);

    m_diagramView = new ChordStandardView;
    m_tabView = new ChordTabView;
    m_photoView = new ChordPhotoView;

    m_instrumentLabel = new QFrame;
    m_instrumentLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_playButton = new QPushButton;
    m_playButton->setObjectName(QStringLiteral("PlayButton"));
    // Connecting signal to signal lets the frame re-emit the click as play, so owners need not
    // reach the button itself.
    connect(m_playButton, SIGNAL(clicked()), this, SIGNAL(play()));

    const bool small = QMWidgets::App::instance()->isSmallScreen();
    m_optionsFrame = new QFrame;
    m_optionsFrame->setObjectName(QStringLiteral("ViewOptionsFrame"));
    // Small screens get a narrower column here and tighter margins in both layouts.
    m_optionsFrame->setMaximumWidth(small ? 56 : 64);

    QVBoxLayout* options = new QVBoxLayout;
    if (small) {
        options->setContentsMargins(2, 2, 2, 2);
        options->setSpacing(2);
    }
    options->addWidget(m_playButton);
    options->addWidget(m_instrumentLabel);
    options->addStretch(1);
    options->setAlignment(Qt::AlignCenter);
    m_optionsFrame->setLayout(options);

    QVBoxLayout* views = new QVBoxLayout;
    views->addWidget(m_diagramView);
    views->addWidget(m_tabView);

    QHBoxLayout* box = new QHBoxLayout;
    if (small) {
        box->setContentsMargins(1, 1, 1, 1);
        box->setSpacing(1);
    }
    box->addWidget(m_optionsFrame);
    box->addLayout(views);
    box->addWidget(m_photoView);
    setLayout(box);
}

void ChordView::setInstrument(const QString& id)
{
    m_instrument = id;
    m_diagramView->setInstrument(id);
    m_tabView->setInstrument(id);
    m_photoView->setInstrument(id);
    // The label's only per-instrument property is its object name, one per id. The fixed size is
    // set again on every call.
    m_instrumentLabel->setObjectName(QStringLiteral("InstrumentLabel_") + id);
    m_instrumentLabel->setFixedSize(40, 105);
}

void ChordView::setChord(int index, const QVector<int>& fingering, const QString& name)
{
    m_diagramView->setChord(index, fingering, name);
    m_tabView->setChord(index, fingering, name);
    m_photoView->setChord(index, fingering, name);
}

QString ChordView::instrument() const
{
    return m_instrument;
}

ChordStandardView* ChordView::diagramView() const
{
    return m_diagramView;
}

ChordTabView* ChordView::tabView() const
{
    return m_tabView;
}

ChordPhotoView* ChordView::photoView() const
{
    return m_photoView;
}

QPushButton* ChordView::playButton() const
{
    return m_playButton;
}

QFrame* ChordView::instrumentLabel() const
{
    return m_instrumentLabel;
}

} // namespace REDerur
