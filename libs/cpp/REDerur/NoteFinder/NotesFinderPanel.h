#pragma once

#include <QFrame>
#include <QPixmap>

namespace REDerur {

class DecoratedNotesWidget;

// How one instrument's note finder dresses its staff and its sides.
struct NotesFinderLook
{
    const char* staffObjectName;  // nullptr: the staff keeps its own
    const char* instrument;
    bool setsDrawing;             // false: the staff keeps its grand staff
    float scale;
    int firstLine;
    int lineCount;
    int lineOffset;
    bool hideBassStaff;
    bool hideTrebleStaff;
    const char* leftPicture;
    const char* rightPicture;
    const char* leftLabel;
    const char* rightLabel;
};

// A note finder: the decorated staff between two pictures above the
// instrument's board, each showing the note chosen on the other.
class NotesFinderPanel : public QFrame
{
    Q_OBJECT

public:
    DecoratedNotesWidget* staff() const;
    QWidget* board() const;

    // A side picture for a screen of the given device pixel ratio: above 1 its
    // "@2x" variant (twice the pixels, marked with ratio 2) where there is one,
    // else the picture of the path; null when neither loads.
    static QPixmap sidePicture(const QString& path, qreal devicePixelRatio);

protected:
    explicit NotesFinderPanel(QWidget* parent);

    // The staff's parameters, object name and instrument.
    void dressStaff(const NotesFinderLook& look);
    // The right and then the left picture, filling their labels.
    void addSidePictures(const NotesFinderLook& look);
    // The pictures beside the staff, above the board.
    void layOut();

    DecoratedNotesWidget* m_staff = nullptr;
    QWidget* m_board = nullptr;

private:
    QWidget* m_leftPicture = nullptr;
    QWidget* m_rightPicture = nullptr;
};

} // namespace REDerur
