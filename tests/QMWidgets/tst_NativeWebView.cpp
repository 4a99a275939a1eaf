/*
 * Checks NativeWebView in three ways. translationUrl must build a translate query whose u item
 * carries the whole page address, percent-encoded, followed by the sl and tl items. load and
 * translate must leave the view silent and its picture unchanged. Each load slot of the internal
 * widget must be relayed as one signal of the view, with its arguments intact. The tests reach the
 * internal widget through inside() and call its slots directly.
 */
#include "TestMain.h"

#include "QMWidgets/NativeWebView.h"
#include "QMWidgets/NativeWebViewInternal.h"

#include <QSignalSpy>

using QMWidgets::NativeWebView;
using QMWidgets::NativeWebViewInternal;

class TestNativeWebView : public QObject
{
    Q_OBJECT

private slots:
    void translationUrl_data();
    void translationUrl();
    void loadingChangesNothing();
    void signalsRelayedOnce();
};

// Each row pairs a page address with the expected tail of the translation address, where the
// source is de and the target is en as passed in translationUrl().
void TestNativeWebView::translationUrl_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("query");
    QTest::newRow("plain") << "http://host/a" << "/translate?hl=en&u=http%3A%2F%2Fhost%2Fa&sl=de&tl=en";
    // The page's own query stays inside the page's value.
    QTest::newRow("query of its own") << "http://host/p?x=1&tl=ru"
                                      << "/translate?hl=en&u=http%3A%2F%2Fhost%2Fp%3Fx%3D1%26tl%3Dru&sl=de&tl=en";
    // The blank becomes %20 and "ä" becomes its two UTF-8 bytes %C3%A4. QStringLiteral keeps the
    // non-ASCII character intact in the QString.
    QTest::newRow("blank and non-ASCII") << QStringLiteral("http://host/ä b") << "/translate?hl=en&u=http%3A%2F%2Fhost%2F%C3%A4%20b&sl=de&tl=en";
}

void TestNativeWebView::translationUrl()
{
    QFETCH(QString, page);
    QFETCH(QString, query);
    const QString address = NativeWebView::translationUrl(page, QStringLiteral("de"), QStringLiteral("en"));
    // Only the scheme is fixed here. The host and path prefix of the translation service are left
    // open, and only the query tail is compared.
    QVERIFY2(address.startsWith(QLatin1String("http://")), qPrintable(address));
    QVERIFY2(address.endsWith(query), qPrintable(address));
    const QUrl url(address);
    QVERIFY(url.isValid());
    // FullyDecoded undoes the percent-encoding, so the page must come back exactly. In the second
    // row that includes its own ?x=1&tl=ru, which proves the page's tl stays inside u, so the
    // outer tl read below is en.
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("u"), QUrl::FullyDecoded), page);
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("tl")), QStringLiteral("en"));
}

// The internal widget shows a fixed label text and fills the view. Loading and translating must
// neither emit any of the four signals nor change what is painted.
void TestNativeWebView::loadingChangesNothing()
{
    NativeWebView view;
    NativeWebViewInternal* inside = view.inside();
    QCOMPARE(inside->text(), QStringLiteral("<CENTER><H1>TODO: IMPLEMENT!!!!</H1><CENTER>"));
    QCOMPARE(inside->textFormat(), Qt::AutoText);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(inside->geometry(), view.rect()); // fills the view, no margin
    // The picture is taken before loading so that any repaint caused by load or translate would
    // show as a difference.
    const QImage before = view.grab().toImage();

    QSignalSpy starts(&view, &NativeWebView::loadStart);
    QSignalSpy finishes(&view, &NativeWebView::loadFinish);
    QSignalSpy errors(&view, &NativeWebView::loadError);
    QSignalSpy urls(&view, &NativeWebView::urlChanged);
    view.load(QStringLiteral("http://127.0.0.1:1/"));
    view.translate(QStringLiteral("http://127.0.0.1:1/"), QStringLiteral("de"), QStringLiteral("en"));
    // Waiting 20 ms lets queued events run, so a signal or repaint sent asynchronously would still
    // reach the spies and the second grab.
    QTest::qWait(20);
    // The sum is zero only if every one of the four spies stayed empty.
    QCOMPARE(starts.count() + finishes.count() + errors.count() + urls.count(), 0);
    QCOMPARE(view.grab().toImage(), before);
}

// Distinct strings for each argument show that every value reaches the matching position of the
// relayed signal. A count of exactly one per signal would catch a slot connected twice.
void TestNativeWebView::signalsRelayedOnce()
{
    NativeWebView view;
    NativeWebViewInternal* inside = view.inside();
    QSignalSpy starts(&view, &NativeWebView::loadStart);
    QSignalSpy finishes(&view, &NativeWebView::loadFinish);
    QSignalSpy errors(&view, &NativeWebView::loadError);
    QSignalSpy urls(&view, &NativeWebView::urlChanged);
    // The slots are called directly, with no page loaded, so only the relaying between the
    // internal widget and the view is tested.
    inside->slotLoadStart(QStringLiteral("a"), QStringLiteral("b"));
    inside->slotLoadFinish(QStringLiteral("c"), QStringLiteral("d"));
    inside->slotLoadError();
    inside->slotUrlChanged(QStringLiteral("e"));
    QCOMPARE(starts.count(), 1);
    QCOMPARE(starts.at(0), (QList<QVariant> { QStringLiteral("a"), QStringLiteral("b") }));
    QCOMPARE(finishes.count(), 1);
    QCOMPARE(finishes.at(0), (QList<QVariant> { QStringLiteral("c"), QStringLiteral("d") }));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(urls.count(), 1);
    QCOMPARE(urls.at(0).at(0).toString(), QStringLiteral("e"));
}

ARPELIO_TEST_MAIN(TestNativeWebView)
#include "tst_NativeWebView.moc"
