#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPointF>
#include <QSet>
#include <QStringList>
#include <QVector>

class QPainter;

// A square, photograph-like close view of a fretted neck from the player's
// side: nut at the left, the first value position lowest, fingertips pressing
// a chord, the hand out of focus beyond the far edge of the neck.
class FretboardPhoto
{
public:
    // The photo is drawn in units of a 256 square and written at 512 pixels.
    static constexpr double extent = 256.0;
    static constexpr int pixelsPerUnit = 2;
    static constexpr int size = 512;

    struct Neck
    {
        int strings;
        // Board edges at the nut and at the right edge (the neck widens toward the body).
        double topAtNut, topAtEnd, bottomAtNut, bottomAtEnd;
        QColor board;                 // the wood of the fingerboard in full light
        QVector<double> stringWidths; // per value position
        QVector<QColor> stringColours;
        int woundString;      // value position of a wound string, -1 for none
        double inlayPosition; // the string line (fractions between lines) the dots sit on
        double scaleLength;   // fret n lies scaleLength * (1 - 2^(-n/12)) right of the nut
        double fingerWidth;   // of a fingertip, in units
    };

    struct Finger
    {
        QPointF tip;
        QPointF base;
        double width;
    };

    explicit FretboardPhoto(const Neck& neck);

    double fretX(double fret) const;
    double stringY(double position, double x) const;

    // Surroundings, the side of the neck, the board with its binding, the
    // headstock, the inlays and the frets with the nut; no strings.
    void paintNeck(QImage& image) const;
    // A painter on the photo that draws in units.
    static void beginUnits(QPainter& p, QImage& image);
    // Each string from its start (0 at the left edge) to the right edge.
    void paintStrings(QPainter& p, const QVector<double>& startX) const;
    // Where the fretted strings from firstPosition on are pressed: a barre of
    // the index finger when three or more share the lowest fret, single
    // fingertips just behind their fret otherwise, all reaching in from the top.
    QVector<Finger> placeFingers(const int* values, int firstPosition) const;
    // Shadows, the hand and the fingers, the longest (to the lowest strings) underneath.
    void paintFingers(QImage& image, QVector<Finger> fingers) const;
    // Lens softness, film grain seeded by the values, and a vignette.
    void finish(QImage& image, const int* values) const;

    // id + "_" + one value per string ("X" for a string not played) + ".jpg".
    static QString photoName(const QString& id, const int* values, int strings);

    // One photo per distinct fingering of a chord table, drawn by draw(values)
    // and saved under its photo name; returns the names in table order.
    template <typename Table, typename Draw>
    static QStringList saveTablePhotos(const QString& outputDir, const QString& id, Draw draw)
    {
        QStringList files;
        QSet<QString> done;
        for (int index = 0; index < Table::chordCount; ++index) {
            const int* values = Table::values[index];
            const QString name = photoName(id, values, Table::valuesPerChord);
            if (done.contains(name))
                continue;
            done.insert(name);
            draw(values).save(QDir(outputDir).filePath(name), "JPG", 88); // a failed write is reported by the caller
            files.append(name);
        }
        return files;
    }

private:
    double topEdge(double x) const;
    double bottomEdge(double x) const;

    Neck m_neck;
};
