/*
 * Checks the about dialog: the HTML info strip it builds from the build date, the stored site and
 * the promotion flag, its fixed layout and window flags, the swap between the logo and strip view
 * and the legal-notices pane, and the App slot that shows it modally. The helpers in the anonymous
 * namespace find widgets by object name or button text, and read the character format Qt gives a
 * piece of parsed HTML, so each test inspects a live dialog. init() runs before every test,
 * storing the site and emptying the captured warnings, so the picture warnings checked in strip()
 * come from that test alone.
 */
#include "TestMain.h"
#include "ModalAnswerer.h"

#include "QMWidgets/AboutDialog.h"
#include "QMWidgets/MakerSite.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using QMWidgets::AboutDialog;
using QMWidgets::App;

namespace {

// Takes the first QLabel child not named LogoLabel as the info strip, or returns null when there
// is none.
QLabel* infoLabel(AboutDialog& box)
{
    // findChildren searches recursively, so a label nested in an inner widget is found too, in
    // Qt's child order.
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->objectName() != QLatin1String("LogoLabel"))
            return label;
    }
    return nullptr;
}

// The character format the strip shows a piece of text in.
QTextCharFormat formatOf(const QTextDocument& document, const QString& piece)
{
    // A fragment is a run of text with a single format, so the first fragment holding the piece
    // gives the format it is drawn in. With no match, a default format comes back, whose empty
    // anchor and colour fail the comparisons in strip().
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(piece))
                return it.fragment().charFormat();
        }
    }
    return QTextCharFormat();
}

// Matches on the visible text, & mnemonic included, because both buttons share one object name;
// null when no button has that text.
QPushButton* button(AboutDialog& box, const QString& text)
{
    const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void strip_data();
    void strip();
    void layoutAndWindow();
    void legalNoticesToggle();
    void okReturnsToStrip();
    void slotAboutRunsAndDeletesTheBox();
};

// Stores a site under the key MakerSite builds for Site, which strip() expects as both the link
// target and the host text shown.
void TestAboutDialog::init()
{
    App::instance()->setValue(QMWidgets::MakerSite::key(QStringLiteral("Site")),
                              QStringLiteral("http://127.0.0.1:8000"));
    ArpelioTest::WarningFilter::clear();
}

void TestAboutDialog::strip_data()
{
    QTest::addColumn<bool>("promotionHidden");
    // Each row runs strip() once, with the promotion shown and then hidden.
    QTest::newRow("promoted") << false;
    QTest::newRow("promotion hidden") << true;
}

void TestAboutDialog::strip()
{
    QFETCH(bool, promotionHidden);
    App* app = App::instance();
    // The flag only matters while the dialog is built, so it is set just around the constructor
    // and cleared right after, leaving later tests with the promotion shown.
    app->setPromotionHidden(promotionHidden);
    AboutDialog box;
    app->setPromotionHidden(false);

    const QDate built = app->buildDate();
    QVERIFY(built.isValid());
    const QString text = infoLabel(box)->text();
    QVERIFY2(text.startsWith(QLatin1String("<BODY BGCOLOR=#000000><FONT COLOR=#00A0E0 SIZE=2><CENTER>")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("ArpelioLite v1.3 Build: ") + built.toString(QStringLiteral("dd.MM.yyyy"))
                          + QStringLiteral("<BR>")));
    // The build's year, not today's.
    QVERIFY(text.contains(QStringLiteral("(c) ") + QString::number(built.year()) + QStringLiteral(", TESSARO <BR>")));
    QVERIFY(text.endsWith(QLatin1String("<IMG SRC=\":/pix/tessarologo.png\"></CENTER>")));
    if (promotionHidden) {
        // Hidden promotion: no anchor anywhere, only the host of the stored site between line
        // breaks.
        QVERIFY(!text.contains(QLatin1String("<A "), Qt::CaseInsensitive));
        QVERIFY(text.contains(QLatin1String(" <BR>127.0.0.1<BR>")));
    } else {
        // The address links to the site and reads in the strip's light blue,
        // not in the palette's dark link blue on the black strip.
        QTextDocument strip;
        // The HTML is parsed into a document so that the colour Qt actually gives the anchor is
        // checked, not just the markup.
        strip.setHtml(text);
        const QTextCharFormat link = formatOf(strip, QStringLiteral("127.0.0.1"));
        QCOMPARE(link.anchorHref(), QStringLiteral("http://127.0.0.1:8000"));
        QCOMPARE(link.foreground().color(), QColor(0x00, 0xA0, 0xE0));
    }

    // Missing pictures show nothing and say nothing.
    box.show();
    // Showing the window makes the labels load their images; any captured warning matching pix,
    // image or png fails the test, and the message lists those lines.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QStringList pictureWarnings = ArpelioTest::WarningFilter::warnings().filter(
        QRegularExpression(QStringLiteral("pix|image|png"), QRegularExpression::CaseInsensitiveOption));
    QVERIFY2(pictureWarnings.isEmpty(), qPrintable(pictureWarnings.join(QLatin1Char('\n'))));
}

void TestAboutDialog::layoutAndWindow()
{
    AboutDialog box;
    QCOMPARE(box.objectName(), QStringLiteral("AboutDialog"));
    QCOMPARE(box.windowTitle(), QStringLiteral("ArpelioLite Info"));
    // The flags are compared as one raw integer, so any change to them, hints included, shows up
    // here.
    QCOMPARE(int(box.windowFlags()), 0x02003001);
    auto* logo = box.findChild<QLabel*>(QStringLiteral("LogoLabel"));
    QVERIFY(logo);
    QCOMPARE(logo->size(), QSize(290, 290));
    QCOMPARE(logo->frameStyle(), int(QFrame::WinPanel | QFrame::Sunken));
    QCOMPARE(infoLabel(box)->maximumHeight(), 85);
    QVERIFY(infoLabel(box)->openExternalLinks());

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QPushButton* ok = button(box, QStringLiteral("&Ok"));
    QPushButton* legal = button(box, QStringLiteral("&Legal Notices"));
    QVERIFY(ok && legal);
    QCOMPARE(ok->objectName(), QStringLiteral("PushButton"));
    QCOMPARE(legal->objectName(), QStringLiteral("PushButton"));
    // Ok holds the keyboard focus once the dialog is shown, not the legal-notices button above it.
    QCOMPARE(box.focusWidget(), ok);
    // Top to bottom: logo, strip, legal button, ok button.
    QVERIFY(logo->y() < infoLabel(box)->y());
    QVERIFY(infoLabel(box)->y() < legal->y());
    QVERIFY(legal->y() < ok->y());
    // Before any swap the legal-notices browser exists but is hidden.
    QVERIFY(!box.findChild<QTextBrowser*>()->isVisible());
}

void TestAboutDialog::legalNoticesToggle()
{
    App* app = App::instance();
    // Kept so the credits can be put back at the end for the tests that follow.
    const QString credits = app->creditsText();
    AboutDialog box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The size is taken after the window is exposed; neither swap may change it.
    const QSize size = box.size();
    auto* pane = box.findChild<QTextBrowser*>();
    auto* logo = box.findChild<QLabel*>(QStringLiteral("LogoLabel"));
    QPushButton* legal = button(box, QStringLiteral("&Legal Notices"));

    legal->click();
    QVERIFY(pane->isVisible());
    QVERIFY(!logo->isVisible());
    QVERIFY(!infoLabel(box)->isVisible());
    QCOMPARE(legal->text(), QStringLiteral("&Hide"));
    QVERIFY(pane->toPlainText().contains(QLatin1String("This Application Uses:")));
    // Minimum and maximum equal the shown size while the pane is up, so the dialog cannot be
    // resized in that state.
    QCOMPARE(box.size(), size);
    QCOMPARE(box.minimumSize(), size);
    QCOMPARE(box.maximumSize(), size);

    legal->click();
    QVERIFY(!pane->isVisible());
    QVERIFY(logo->isVisible());
    QCOMPARE(legal->text(), QStringLiteral("&Legal Notices"));
    QCOMPARE(box.size(), size);

    // The credits are read again at each swap.
    app->setCreditsText(QStringLiteral("<b>Changed credits</b>"));
    // Bold markup disappears from the plain text, showing the pane renders the credits as rich
    // text.
    legal->click();
    QCOMPARE(pane->toPlainText(), QStringLiteral("Changed credits"));
    // Restores the credits on the shared App for later tests.
    app->setCreditsText(credits);
}

void TestAboutDialog::okReturnsToStrip()
{
    AboutDialog box;
    QPushButton* legal = button(box, QStringLiteral("&Legal Notices"));
    QPushButton* ok = button(box, QStringLiteral("&Ok"));
    // Both zero-delay timers fire in order once exec() starts its event loop: first the swap to
    // the legal pane, then Ok, which ends exec with the Rejected result.
    QTimer::singleShot(0, legal, &QPushButton::click);
    QTimer::singleShot(0, ok, &QPushButton::click);
    QCOMPARE(box.exec(), int(QDialog::Rejected));
    // Ok also resets the view, so the swap button reads Legal Notices again.
    QCOMPARE(legal->text(), QStringLiteral("&Legal Notices"));

    // Shown again after exec, the dialog starts on the logo and strip, not on the pane it was
    // closed on.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.findChild<QLabel*>(QStringLiteral("LogoLabel"))->isVisible());
    QVERIFY(!box.findChild<QTextBrowser*>()->isVisible());
}

void TestAboutDialog::slotAboutRunsAndDeletesTheBox()
{
    App* app = App::instance();
    QWidget main;
    // The slot gets a main widget to attach the box to; once it returns, no AboutDialog may remain
    // among that widget's children.
    app->setMainWidget(&main);
    main.show();

    // Set up before the call: invokeMethod runs the slot directly in this thread, so it returns
    // only after the modal box has been answered and closed.
    ArpelioTest::ModalAnswerer answer(QStringLiteral("Ok"));
    QVERIFY(QMetaObject::invokeMethod(app, "slotAbout"));
    QVERIFY2(answer.answered(), qPrintable(answer.error()));
    QCOMPARE(answer.seenTitle(), QStringLiteral("ArpelioLite Info"));
    QVERIFY(main.findChildren<AboutDialog*>().isEmpty());
}

ARPELIO_TEST_MAIN(TestAboutDialog)
#include "tst_AboutDialog.moc"
