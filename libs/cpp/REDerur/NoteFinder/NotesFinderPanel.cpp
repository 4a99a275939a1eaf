/*
 * Builds the common frame of a note finder, which subclasses fill in order: the constructor makes
 * the staff and registers the side-picture resources once per process; dressStaff applies a look;
 * addSidePictures loads the pictures into labels; a board goes into m_board; layOut then places
 * pictures and staff in a row above the board, so it needs the pictures and the board set first.
 */
#include "NotesFinderPanel.h"

#include "DecoratedNotesWidget.h"

#include "QMWidgets/App.h"
#include "QMWidgets/Label.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

// Kept outside the namespace, where Q_INIT_RESOURCE has to be used.
static void initSidePictures()
{
    Q_INIT_RESOURCE(noteFinderSidePictures);
}

namespace REDerur {

NotesFinderPanel::NotesFinderPanel(QWidget* parent)
    : QFrame(parent)
    , m_staff(new DecoratedNotesWidget)
{
    // The first panel built registers the resources; later ones skip it.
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
    // Without setsDrawing none of the drawing values, hiding included, reach the staff.
    if (look.setsDrawing) {
        m_staff->setScale(look.scale);
        m_staff->setFirstLine(look.firstLine);
        m_staff->setLineCount(look.lineCount);
        m_staff->setLineOffset(look.lineOffset);
        // A hide flag only ever turns a staff off, never back on.
        if (look.hideBassStaff)
            m_staff->setHideBassStaff(true);
        if (look.hideTrebleStaff)
            m_staff->setHideTrebleStaff(true);
    }
    if (look.staffObjectName)
        m_staff->setObjectName(QLatin1String(look.staffObjectName));
    m_staff->setInstrument(QLatin1String(look.instrument));
}

QPixmap NotesFinderPanel::sidePicture(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        const QString doubled = dot < 0 ? path + QStringLiteral("@2x") : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
        QPixmap picture(doubled);
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2);
            return picture;
        }
    }
    return QPixmap(path);
}

void NotesFinderPanel::addSidePictures(const NotesFinderLook& look)
{
    const QMWidgets::App* app = QMWidgets::App::instance();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The app's ratio first, then the primary screen's, then 1.
    const qreal ratio = app ? app->devicePixelRatio() : (screen ? screen->devicePixelRatio() : 1.0);
    auto picture = [ratio](const char* objectName, const char* path) {
        QMWidgets::Label* label = new QMWidgets::Label(nullptr);
        label->setObjectName(QLatin1String(objectName));
        label->setExpanding(true);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // A missing picture leaves the label empty.
        label->setPixmap(sidePicture(QLatin1String(path), ratio));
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
