#include "NotesFinderPanel.h"

#include "DecoratedNotesWidget.h"

#include "QMWidgets/Label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

static void initSidePictures()
{
    Q_INIT_RESOURCE(noteFinderSidePictures);
}

namespace REDerur {

NotesFinderPanel::NotesFinderPanel(QWidget* parent)
    : QFrame(parent)
    , m_staff(new DecoratedNotesWidget)
{
    static bool picturesLoaded = false;
    if (!picturesLoaded) {
        initSidePictures();
        picturesLoaded = true;
    }
}

DecoratedNotesWidget* NotesFinderPanel::staff() const
{
    return m_staff;
}

QWidget* NotesFinderPanel::board() const
{
    return m_board;
}

void NotesFinderPanel::dressStaff(const NotesFinderLook& look)
{
    if (look.setsDrawing) {
        m_staff->setScale(look.scale);
        m_staff->setFirstLine(look.firstLine);
        m_staff->setLineCount(look.lineCount);
        m_staff->setLineOffset(look.lineOffset);
        if (look.hideBassStaff)
            m_staff->setHideBassStaff(true);
        if (look.hideTrebleStaff)
            m_staff->setHideTrebleStaff(true);
    }
    if (look.staffObjectName)
        m_staff->setObjectName(QLatin1String(look.staffObjectName));
    m_staff->setInstrument(QLatin1String(look.instrument));
}

void NotesFinderPanel::addSidePictures(const NotesFinderLook& look)
{
    auto picture = [](const char* objectName, const char* path) {
        QMWidgets::Label* label = new QMWidgets::Label(nullptr);
        label->setObjectName(QLatin1String(objectName));
        label->setExpanding(true);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // A missing picture leaves the label empty.
        label->setPixmap(QPixmap(QLatin1String(path)));
        return label;
    };
    m_rightPicture = picture(look.rightLabel, look.rightPicture);
    m_leftPicture = picture(look.leftLabel, look.leftPicture);
}

void NotesFinderPanel::layOut()
{
    QHBoxLayout* top = new QHBoxLayout;
    top->addWidget(m_leftPicture);
    top->addWidget(m_staff);
    top->addWidget(m_rightPicture);
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(m_board);
}

} // namespace REDerur
