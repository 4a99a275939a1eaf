#pragma once

#include "REDerur/_tables/FrettedBoardTable.h"

#include <QColor>
#include <QImage>
#include <QVector>

class QPainter;

// The photograph-like neck of a note finder board, drawn from the board's own
// click map: each string runs through its reference points, each fret wire
// lies between the points of neighbouring frets. 800 x 194 frame units at
// two pixels each.
struct NeckLook
{
    enum class Body { SoundHole, Drumhead, Solid, Bowed, Plain };

    QColor board;            // the fingerboard's wood in full light
    QColor head;             // the headstock's face
    QColor top;              // the body's top
    Body body;
    QVector<int> inlays;     // frets with one pearl dot
    QVector<int> doubleInlays;
    bool nylon;              // plain strings of nylon, else of steel
    QColor wound;            // the winding of wound strings
    double margin;           // board beyond the outer strings, frame units
};

class NeckPicture
{
public:
    static constexpr int scale = 2;
    static constexpr int width = 800 * scale;
    static constexpr int height = 194 * scale;

    NeckPicture(const REDerur::FrettedBoardTable& table, const NeckLook& look);

    QImage neck() const;
    // A transparent picture with a dot on every fret point of the note; body
    // points only repeat the open string and get none.
    QImage marker(int note) const;

    // Frame units.
    double stringY(int string, double x) const;
    double dotRadius() const;

private:
    double topEdge(double x) const;
    double bottomEdge(double x) const;
    double wireX(int fret) const;
    double leftEnd(int string) const;

    void paintSurroundings(QImage& image) const;
    void paintBody(QPainter& p, QImage& image) const;
    void paintHead(QPainter& p) const;
    void paintBoard(QImage& image) const;
    void paintFrets(QPainter& p) const;
    void paintStrings(QPainter& p) const;
    void finish(QImage& image) const;

    const REDerur::FrettedBoardTable& m_table;
    NeckLook m_look;
    QVector<double> m_offset; // per string: y = offset + slope * x
    QVector<double> m_slope;
    QVector<double> m_wires;  // the nut, then fret wires 1, 2, ...
    double m_boardEnd = 0.0;
    double m_bodyStart = 0.0;
    double m_dotRadius = 5.0;
};
