/*
 * Tests PreviewArea, Viewer and SimpleViewer against picture files that initTestCase writes once
 * into a temporary directory. Shown pictures are checked by grabbing the widget, or reading its
 * fitted pixmap, and sampling pixels against the dark grey ground. Context-menu entries are found
 * by text and triggered, and mouse events are delivered synchronously at (5, 5). The Viewer tests
 * set a list with slotSetItems, step through it with keys and slots, and start and stop the slide
 * show.
 */
#include "TestMain.h"

#include "QMViewer/PreviewArea.h"
#include "QMViewer/SimpleViewer.h"
#include "QMViewer/Viewer.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

using QMViewer::PreviewArea;
using QMViewer::SimpleViewer;
using QMViewer::Viewer;

namespace {

// The ground colour a preview shows wherever no picture covers it.
const QColor grey(Qt::darkGray);

// A picture file of one colour, or split into a left and a right colour.
QString writePicture(const QTemporaryDir& dir, const QString& name, const QSize& size, const QColor& left,
    const QColor& right = QColor())
{
    // RGB32 has no alpha, so every saved pixel is opaque.
    QImage image(size, QImage::Format_RGB32);
    image.fill(left);
    // With a valid right colour, columns from width / 2 onward take that colour: a 2 x 1 image
    // gets the left colour at x = 0 and the right at x = 1.
    if (right.isValid())
        for (int y = 0; y < size.height(); ++y)
            for (int x = size.width() / 2; x < size.width(); ++x)
                image.setPixelColor(x, y, right);
    const QString path = dir.filePath(name);
    // A failed save returns an empty path, which initTestCase checks for.
    return image.save(path) ? path : QString();
}

QColor at(const QPixmap& p, int x, int y)
{
    return p.toImage().pixelColor(x, y);
}

// Searches depth-first through submenus for an exact text match, ampersands included, and returns
// the first match or nullptr.
QAction* menuEntry(QMenu* menu, const QString& text)
{
    const auto actions = menu->actions();
    for (QAction* a : actions) {
        if (a->text() == text)
            return a;
        if (a->menu())
            if (QAction* inner = menuEntry(a->menu(), text))
                return inner;
    }
    return nullptr;
}

void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button)
{
    // The local point is mapped to a global one, and the same button is set as both the cause and
    // the held state. sendEvent delivers synchronously, so callers can check the effects right
    // away.
    QMouseEvent e(type, QPointF(5, 5), w->mapToGlobal(QPoint(5, 5)), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newPreviewIsGreyInABox();
    void widePictureFitted();
    void resizeRefitsWithoutReloading();
    void failedLoadKeepsPicture();
    void displayPixmapKeepsPath();
    void menuRequests();
    void stepping_data();
    void stepping();
    void steppingOutsideTheList();
    void slideShow();
    void viewerMouse();
    void simpleViewerStretches();

private:
    // The directory lives as long as the test object, so the four pictures stay on disk for every
    // test; the strings hold their paths.
    QTemporaryDir m_dir;
    QString m_a, m_b, m_c, m_wide;
};

void TestViewer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_a = writePicture(m_dir, QStringLiteral("a.png"), QSize(40, 40), Qt::red);
    m_b = writePicture(m_dir, QStringLiteral("b.png"), QSize(40, 40), Qt::green);
    m_c = writePicture(m_dir, QStringLiteral("c.png"), QSize(40, 40), Qt::blue);
    m_wide = writePicture(m_dir, QStringLiteral("wide.png"), QSize(400, 100), Qt::yellow);
    // A failed write leaves an empty path, which stops the whole test case here.
    QVERIFY(!m_a.isEmpty() && !m_b.isEmpty() && !m_c.isEmpty() && !m_wide.isEmpty());
}

void TestViewer::newPreviewIsGreyInABox()
{
    PreviewArea preview;
    // In a 100 x 80 preview with no picture, the centre is grey. The frame, of line width 2,
    // covers x = 0 and 1, so grey starts at x = 2.
    preview.resize(100, 80);
    QVERIFY(!preview.testAttribute(Qt::WA_PaintOnScreen));
    QCOMPARE(preview.minimumSize(), QSize(30, 30));
    QCOMPARE(preview.lineWidth(), 2);
    const QPixmap shown = preview.grab();
    QCOMPARE(at(shown, 50, 40).rgb(), grey.rgb());
    QVERIFY(at(shown, 0, 0).rgb() != grey.rgb());
    QVERIFY(at(shown, 1, 40).rgb() != grey.rgb());
    QCOMPARE(at(shown, 2, 40).rgb(), grey.rgb());

    QSignalSpy edits(&preview, &PreviewArea::editItem);
    // With no picture loaded, Edit still emits editItem, carrying an empty path.
    menuEntry(preview.contextMenu(), QStringLiteral("&Edit"))->trigger();
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits.at(0).at(0).toString(), QString());
}

void TestViewer::widePictureFitted()
{
    PreviewArea preview;
    preview.resize(200, 200);
    preview.displayItem(m_wide);
    QCOMPARE(preview.currentPath(), m_wide);
    const QPixmap fitted = preview.pixmap();
    QCOMPARE(fitted.size(), QSize(200, 200));
    // A 400 x 100 picture in 200 x 200 is halved to 200 x 50 and centred at y = 75, so rows 75 to
    // 124 are yellow and the rows just outside are grey.
    QCOMPARE(at(fitted, 100, 74).rgb(), grey.rgb());
    QCOMPARE(at(fitted, 100, 75).rgb(), QColor(Qt::yellow).rgb());
    QCOMPARE(at(fitted, 100, 124).rgb(), QColor(Qt::yellow).rgb());
    QCOMPARE(at(fitted, 100, 125).rgb(), grey.rgb());
    // The widget shows it (inside its box).
    QCOMPARE(at(preview.grab(), 100, 100).rgb(), QColor(Qt::yellow).rgb());
}

void TestViewer::resizeRefitsWithoutReloading()
{
    QTemporaryDir dir;
    const QString path = writePicture(dir, QStringLiteral("gone.png"), QSize(400, 100), Qt::yellow);
    PreviewArea preview;
    preview.resize(200, 200);
    preview.displayItem(path);
    // The file is deleted before the resize, so the refit must use the picture already in memory
    // rather than the file.
    QVERIFY(QFile::remove(path));
    preview.resize(300, 100);
    const QPixmap shown = preview.grab();
    QCOMPARE(preview.pixmap().size(), QSize(300, 100));
    // 400 x 100 fitted into 300 x 100 is 300 x 75, from y = 12.
    QCOMPARE(at(preview.pixmap(), 150, 11).rgb(), grey.rgb());
    QCOMPARE(at(preview.pixmap(), 150, 12).rgb(), QColor(Qt::yellow).rgb());
    // The grab confirms the widget paints the refitted pixmap.
    QCOMPARE(at(shown, 150, 50).rgb(), QColor(Qt::yellow).rgb());
    QCOMPARE(preview.currentPath(), path);
}

void TestViewer::failedLoadKeepsPicture()
{
    PreviewArea preview;
    preview.resize(100, 100);
    preview.displayItem(m_a);
    const QString missing = m_dir.filePath(QStringLiteral("missing.png"));
    // A failed load logs this quoted message and keeps both the previous path and the previous
    // picture.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("\"Cannot load %1.\"").arg(missing)));
    preview.displayItem(missing);
    QCOMPARE(preview.currentPath(), m_a);
    QCOMPARE(at(preview.grab(), 50, 50).rgb(), QColor(Qt::red).rgb());
}

void TestViewer::displayPixmapKeepsPath()
{
    PreviewArea preview;
    preview.resize(100, 100);
    preview.displayItem(m_a);
    QPixmap blue(10, 10);
    blue.fill(Qt::blue);
    // displayPixmap replaces what is shown but leaves currentPath at the last loaded file.
    preview.displayPixmap(blue);
    QCOMPARE(preview.currentPath(), m_a);
    QCOMPARE(at(preview.grab(), 50, 50).rgb(), QColor(Qt::blue).rgb());
}

void TestViewer::menuRequests()
{
    PreviewArea preview;
    preview.displayItem(m_b);
    // Each operation entry emits operateItem with the current path and the entry's own text as the
    // operation.
    QSignalSpy operations(&preview, &PreviewArea::operateItem);
    for (const char* entry : { "&Rotate", "&Negate", "&Contrast/Brightnes/Intensity" })
        menuEntry(preview.contextMenu(), QString::fromLatin1(entry))->trigger();
    QCOMPARE(operations.count(), 3);
    QCOMPARE(operations.at(1).at(0).toString(), m_b);
    QCOMPARE(operations.at(1).at(1).toString(), QStringLiteral("&Negate"));
    // Called other than from a menu entry, the slot has no operation to report.
    preview.slotOperateItem();
    QCOMPARE(operations.count(), 3);

    QSignalSpy shows(&preview, &PreviewArea::showItem);
    // Only the left double-click emits showItem, carrying the current path.
    sendMouse(&preview, QEvent::MouseButtonDblClick, Qt::RightButton);
    sendMouse(&preview, QEvent::MouseButtonDblClick, Qt::LeftButton);
    QCOMPARE(shows.count(), 1);
    QCOMPARE(shows.at(0).at(0).toString(), m_b);
}

void TestViewer::stepping_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("shown");
    // Starting at b in the list a, b, c: Space and PageDown step back, PageUp steps forward, and
    // both directions wrap. For example, Space shows a, and PageDown then wraps to c. Other keys
    // keep b.
    QTest::newRow("space back") << QList<int> { Qt::Key_Space } << QStringList { "a" };
    QTest::newRow("page down back, wrapping")
        << QList<int> { Qt::Key_Space, Qt::Key_PageDown } << QStringList { "a", "c" };
    QTest::newRow("page up forward, wrapping")
        << QList<int> { Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp } << QStringList { "c", "a", "b" };
    QTest::newRow("other keys stay") << QList<int> { Qt::Key_A, Qt::Key_Return } << QStringList { "b", "b" };
}

void TestViewer::stepping()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, shown);
    Viewer viewer;
    viewer.displayItem(m_b);
    // The position is found from the current path in the new list, so b is at index 1. That is why
    // displayItem comes first.
    viewer.slotSetItems({ m_a, m_b, m_c });
    QCOMPARE(viewer.position(), 1);
    for (int i = 0; i < keys.size(); ++i) {
        QTest::keyClick(&viewer, Qt::Key(keys[i]));
        QCOMPARE(QFileInfo(viewer.currentPath()).baseName(), shown[i]);
    }
}

void TestViewer::steppingOutsideTheList()
{
    Viewer viewer;
    // An empty list: nothing to step to.
    QTest::keyClick(&viewer, Qt::Key_PageUp);
    QTest::keyClick(&viewer, Qt::Key_Space);
    QCOMPARE(viewer.currentPath(), QString());

    // The shown picture is not in the list: forward starts at the first item, back at the last.
    viewer.displayItem(m_wide);
    viewer.slotSetItems({ m_a, m_b, m_c });
    // When the current path is not in the list, the position is the list size: 3 here.
    QCOMPARE(viewer.position(), 3);
    viewer.slotShowNext();
    QCOMPARE(viewer.currentPath(), m_a);
    viewer.slotSetItems({ m_b, m_c });
    viewer.slotShowPrevious();
    QCOMPARE(viewer.currentPath(), m_c);

    // A picture that does not load is stepped over in position, not in picture.
    const QString missing = m_dir.filePath(QStringLiteral("none.png"));
    // The current picture is c, at index 2. Stepping back reaches index 1, which fails to load, so
    // the position moves to 1 while c stays shown.
    viewer.slotSetItems({ m_a, missing, m_c });
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("\"Cannot load %1.\"").arg(missing)));
    viewer.slotShowPrevious();
    QCOMPARE(viewer.position(), 1);
    QCOMPARE(viewer.currentPath(), m_c);

    QSignalSpy hide(&viewer, &Viewer::hideMe);
    // Escape emits hideMe.
    QTest::keyClick(&viewer, Qt::Key_Escape);
    QCOMPARE(hide.count(), 1);
}

void TestViewer::slideShow()
{
    Viewer viewer;
    const auto entries = viewer.contextMenu()->actions();
    // The Viewer's context menu holds a single entry, the slide show.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first()->text(), QStringLiteral("&Slide show"));

    viewer.displayItem(m_a);
    viewer.slotSetItems({ m_a, m_b, m_c });
    entries.first()->trigger();
    QVERIFY(viewer.isSlideShowRunning());
    // From a at index 0, a step backwards wraps to c.
    viewer.slotTimeOut(); // the show runs backwards
    QCOMPARE(viewer.currentPath(), m_c);
    // A Shift key press stops the show, and slotSlideShow toggles it, so two calls leave it
    // stopped. A mouse press stops it too.
    QTest::keyClick(&viewer, Qt::Key_Shift);
    QVERIFY(!viewer.isSlideShowRunning());
    viewer.slotSlideShow();
    viewer.slotSlideShow();
    QVERIFY(!viewer.isSlideShowRunning());
    viewer.slotSlideShow();
    sendMouse(&viewer, QEvent::MouseButtonPress, Qt::LeftButton);
    QVERIFY(!viewer.isSlideShowRunning());
}

void TestViewer::viewerMouse()
{
    Viewer viewer;
    viewer.displayItem(m_c);
    QSignalSpy hide(&viewer, &Viewer::hideMe);
    QSignalSpy shows(&viewer, &Viewer::showItem);
    viewer.slotSlideShow();
    // The right double-click stops the show. Together, the two double-clicks emit hideMe twice and
    // showItem once, with the current path.
    sendMouse(&viewer, QEvent::MouseButtonDblClick, Qt::RightButton);
    QVERIFY(!viewer.isSlideShowRunning());
    sendMouse(&viewer, QEvent::MouseButtonDblClick, Qt::LeftButton);
    QCOMPARE(hide.count(), 2);
    QCOMPARE(shows.count(), 1);
    QCOMPARE(shows.at(0).at(0).toString(), m_c);
}

void TestViewer::simpleViewerStretches()
{
    QTemporaryDir dir;
    // The 2 x 1 red-and-blue picture is stretched to 100 x 50 without keeping its ratio, so the
    // left half shows red and the right half blue. Before any picture is set, the view is grey.
    const QString path = writePicture(dir, QStringLiteral("split.png"), QSize(2, 1), Qt::red, Qt::blue);
    SimpleViewer viewer;
    viewer.resize(100, 50);
    QCOMPARE(at(viewer.grab(), 50, 25).rgb(), grey.rgb());
    viewer.slotSetItem(path);
    const QPixmap shown = viewer.grab();
    QCOMPARE(at(shown, 5, 5).rgb(), QColor(Qt::red).rgb());
    QCOMPARE(at(shown, 95, 45).rgb(), QColor(Qt::blue).rgb());
    // Loaded anew at every paint: a file gone leaves the ground.
    QVERIFY(QFile::remove(path));
    QCOMPARE(at(viewer.grab(), 5, 5).rgb(), grey.rgb());
}

ARPELIO_TEST_MAIN(TestViewer)
#include "tst_Viewer.moc"
