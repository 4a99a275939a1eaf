/*
 * Checks the CommunityButton menu: its entries, their order, icons and lack of shortcuts. For each
 * site entry, exactly one URL must be recorded: the one set for it, or an empty one. The Share
 * entry must run a modal dialog that can be dismissed without connection warnings. The last test
 * checks where MenuButton paints its text. The entry helper finds menu actions by text, and
 * rendered draws a button into an image for pixel checks.
 */
#include "TestMain.h"
#include "ModalAnswerer.h"

#include "QMWidgets/CommunityButton.h"
#include "QMWidgets/MenuButton.h"

#include <QMenu>

using QMWidgets::CommunityButton;
using QMWidgets::MenuButton;

namespace {

// Returns the first menu action with exactly this text, or nullptr; callers dereference the
// result, so the text must match an entry.
QAction* entry(CommunityButton& b, const QString& text)
{
    const QList<QAction*> actions = b.menu()->actions();
    for (QAction* a : actions) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

QImage rendered(QPushButton& b)
{
    // The image has the button's size, so pixel coordinates equal widget coordinates.
    QImage image(b.size(), QImage::Format_RGB32);
    b.render(&image);
    return image;
}

} // namespace

class TestCommunityButton : public QObject
{
    Q_OBJECT

private slots:
    void menuEntries();
    void sitesOpenTheirAddresses_data();
    void sitesOpenTheirAddresses();
    void shareRunsTheApplicationsShareDialog();
    void menuButtonWritesMenuInTheLowerHalf();
};

void TestCommunityButton::menuEntries()
{
    CommunityButton b;
    // The button itself has no text; every choice lives in its menu.
    QVERIFY(b.text().isEmpty());
    QVERIFY(b.menu());
    QStringList texts;
    const QList<QAction*> actions = b.menu()->actions();
    for (QAction* a : actions) {
        // Separators are written as "|", so the expected list also fixes where the separator sits:
        // right after Share.
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
        // No entry may carry a shortcut, and every entry that is not a separator needs an icon.
        QVERIFY(a->shortcut().isEmpty());
        if (!a->isSeparator())
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
    }
    QCOMPARE(texts, QStringList({QStringLiteral("Share"), QStringLiteral("|"), QStringLiteral("FaceBook"),
                        QStringLiteral("YouTube"), QStringLiteral("Twitter"), QStringLiteral("Xing"),
                        QStringLiteral("MoiMir")}));
}

void TestCommunityButton::sitesOpenTheirAddresses_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("set");
    // Each site gets two rows: one with its own address set, and one where it was never set.
    for (const char* site : {"FaceBook", "YouTube", "Twitter", "Xing", "MoiMir"}) {
        QTest::addRow("%s set", site) << QString::fromLatin1(site) << true;
        QTest::addRow("%s never set", site) << QString::fromLatin1(site) << false;
    }
}

void TestCommunityButton::sitesOpenTheirAddresses()
{
    QFETCH(QString, entry);
    QFETCH(bool, set);
    CommunityButton b;
    // The address is built from the lowercased entry text plus a query string, so each site
    // expects a different URL, and the query must come back intact.
    const QString address = QStringLiteral("http://127.0.0.1:8000/") + entry.toLower() + QStringLiteral("?a=1&b=2");
    if (set) {
        // A different first-site address is set in every "set" row, so any other entry that
        // returned it would fail the comparison; in the first site's own row it is then
        // overwritten, so the last value set must win.
        b.setFaceBookUrl(QStringLiteral("http://127.0.0.1:8000/other"));
        if (entry == QLatin1String("FaceBook"))
            b.setFaceBookUrl(address);
        else if (entry == QLatin1String("YouTube"))
            b.setYouTubeUrl(address);
        else if (entry == QLatin1String("Twitter"))
            b.setTwitterUrl(address);
        else if (entry == QLatin1String("Xing"))
            b.setXingUrl(address);
        else
            b.setMoiMirUrl(address);
    }
    // The recorder is created just before the trigger, so only this entry's URL is counted; the
    // next line uses ::entry because the local QString named entry hides the helper.
    ArpelioTest::UrlRecorder recorder;
    ::entry(b, entry)->trigger();
    QCOMPARE(recorder.urls().size(), 1);
    // An entry whose address was never set still records exactly one URL, an empty one.
    QCOMPARE(recorder.last(), set ? QUrl(address) : QUrl());
}

void TestCommunityButton::shareRunsTheApplicationsShareDialog()
{
    CommunityButton b;
    // The answerer returned by escape() must report that it closed the modal share dialog; on
    // failure its error is printed.
    ArpelioTest::ModalAnswerer* answerer = ArpelioTest::ModalAnswerer::escape();
    entry(b, QStringLiteral("Share"))->trigger();
    QVERIFY2(answerer->answered(), qPrintable(answerer->error()));
    // The test deletes the answerer itself, before checking warnings.
    delete answerer;
    // No captured warning may mention "connect", so running the share dialog must produce no
    // connection warnings.
    QVERIFY(ArpelioTest::WarningFilter::warnings().filter(QStringLiteral("connect")).isEmpty());
}

void TestCommunityButton::menuButtonWritesMenuInTheLowerHalf()
{
    // MenuButton, not CommunityButton, is drawn here, at 120x60, so row 30 splits it into an upper
    // and a lower half.
    MenuButton menu(QStringLiteral("Play"));
    menu.resize(120, 60);
    const QImage a = rendered(menu);
    // "Menu" in white, all of it in the lower half, on a ground dark enough
    // to read it; the button's own text above it, not under it.
    int whiteBelow = 0;
    int textAbove = 0;
    int groundBelow = 0;
    int pixelsBelow = 0;
    // A 3-pixel margin on every side keeps the button's edge out of the counts.
    for (int y = 3; y < a.height() - 3; ++y) {
        for (int x = 3; x < a.width() - 3; ++x) {
            const QColor c = a.pixelColor(x, y);
            if (c == QColor(Qt::white)) {
                // Any pure white pixel in the upper half fails at once, and the message gives its
                // coordinates.
                QVERIFY2(y >= 30, qPrintable(QStringLiteral("white at %1,%2").arg(x).arg(y)));
                ++whiteBelow;
            } else if (y < 30 && qGray(c.rgb()) > 150) {
                ++textAbove;
            }
            if (y >= 30) {
                ++pixelsBelow;
                // Below row 30 every pixel is counted, and those with a gray value under 100 count
                // as dark ground.
                if (qGray(c.rgb()) < 100)
                    ++groundBelow;
            }
        }
    }
    QVERIFY(whiteBelow > 10);
    QVERIFY(textAbove > 10);
    // More than half of the lower pixels must be dark: x runs 3..116 (114 columns) and y runs
    // 30..56 (27 rows), giving 3078 pixels, so at least 1540 must be dark.
    QVERIFY2(groundBelow > pixelsBelow / 2, qPrintable(QStringLiteral("%1 of %2 dark").arg(groundBelow).arg(pixelsBelow)));
    // A default-constructed MenuButton has no text.
    QCOMPARE(MenuButton().text(), QString());
}

ARPELIO_TEST_MAIN(TestCommunityButton)
#include "tst_CommunityButton.moc"
