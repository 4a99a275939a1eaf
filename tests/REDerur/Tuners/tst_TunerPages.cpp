/*
 * Runs per-instrument checks over all eleven tuner pages from one data table, each row building
 * its page through a factory function pointer. For every page it checks button labels and which
 * buttons are hidden, the sample path each button requests at each of ten reference pitches and
 * that the file exists, that a picture is painted, and whether the Modes button shows. Further
 * tests cover the balalaika's two E4 buttons, the bass guitar's four and five string modes, and
 * the More menu links picked by the system locale's country. Settings and the started spy are
 * reset before every test.
 */
#include "TestMain.h"

#include "MenuEntries.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "REDerur/Tuners/BalalaikaTuner.h"
#include "REDerur/Tuners/BanjoTuner.h"
#include "REDerur/Tuners/BassGuitarTuner.h"
#include "REDerur/Tuners/ButtonsPanel.h"
#include "REDerur/Tuners/CelloTuner.h"
#include "REDerur/Tuners/DombraTuner.h"
#include "REDerur/Tuners/DoubleBassTuner.h"
#include "REDerur/Tuners/GuitarTuner.h"
#include "REDerur/Tuners/MandolinTuner.h"
#include "REDerur/Tuners/ModesPanel.h"
#include "REDerur/Tuners/TuneButton.h"
#include "REDerur/Tuners/UkuleleTuner.h"
#include "REDerur/Tuners/ViolaTuner.h"
#include "REDerur/Tuners/ViolinTuner.h"

#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using namespace REDerur;

namespace {

using PageFactory = TunerBasePage* (*)();

// One data column can hold a plain function that builds any page type; the caller owns the
// returned page.
template <typename Page>
TunerBasePage* make()
{
    return new Page(nullptr);
}

// Every page needs a sample per string at each of these pitches.
const int kPitches[] = {415, 430, 435, 439, 440, 442, 443, 445, 452, 460};

} // namespace

// Registers the function pointer type so QTest data rows can carry it.
Q_DECLARE_METATYPE(PageFactory)

class TestTunerPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void eachPage_data();
    void eachPage();
    void balalaikaEsShareOneFile();
    void bassGuitarStrings();
    void linksByCountry_data();
    void linksByCountry();

private:
    QSignalSpy* m_started = nullptr;
};

void TestTunerPages::initTestCase()
{
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    m_started = new QSignalSpy(QMMultiMedia::AudioPoolPlayer::instance(), &QMMultiMedia::AudioPoolPlayer::started);
}

void TestTunerPages::init()
{
    QMWidgets::App::instance()->settings()->clear();
    m_started->clear();
}

void TestTunerPages::eachPage_data()
{
    QTest::addColumn<PageFactory>("factory");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("modes");

    // prefix begins each sample name; the viola shares the violin's "violine" samples.
    QTest::newRow("violin") << &make<ViolinTuner> << QStringList{"G3", "D4", "A4", "E5"} << "violine" << false;
    QTest::newRow("viola") << &make<ViolaTuner> << QStringList{"C3", "G3", "D4", "A4"} << "violine" << false;
    QTest::newRow("cello") << &make<CelloTuner> << QStringList{"C2", "G2", "D3", "A3"} << "cello" << false;
    QTest::newRow("double bass") << &make<DoubleBassTuner> << QStringList{"E1", "A1", "D2", "G2"} << "doublebass" << false;
    QTest::newRow("guitar") << &make<GuitarTuner> << QStringList{"E2", "A2", "D3", "G3", "B3", "E4"} << "guitar" << false;
    // Only the bass guitar row sets modes, so it alone shows a Modes button and starts with button
    // 0 hidden.
    QTest::newRow("bass guitar") << &make<BassGuitarTuner> << QStringList{"B0", "E1", "A1", "D2", "G2"} << "bassguitar"
                                 << true;
    QTest::newRow("ukulele") << &make<UkuleleTuner> << QStringList{"G4", "C4", "E4", "A4"} << "ukulele" << false;
    QTest::newRow("banjo") << &make<BanjoTuner> << QStringList{"G4", "D3", "G3", "B3", "D4"} << "banjo" << false;
    // Two E4 labels: both buttons request one file, checked in balalaikaEsShareOneFile.
    QTest::newRow("balalaika") << &make<BalalaikaTuner> << QStringList{"E4", "E4", "A4"} << "balalaika" << false;
    QTest::newRow("mandolin") << &make<MandolinTuner> << QStringList{"G3", "D4", "A4", "E5"} << "mandolin" << false;
    QTest::newRow("dombra") << &make<DombraTuner> << QStringList{"D3", "G3"} << "dombra" << false;
}

// Labels, hidden buttons, the file each button sounds at every reference
// pitch (and that the file is there), the picture and the Modes button.
void TestTunerPages::eachPage()
{
    QFETCH(PageFactory, factory);
    QFETCH(QStringList, labels);
    QFETCH(QString, prefix);
    QFETCH(bool, modes);

    // The unique_ptr deletes the page when the test returns, including after a failed check.
    std::unique_ptr<TunerBasePage> page(factory());
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    for (int id = 0; id < 10; ++id) {
        TuneButton* button = page->button(id);
        if (id >= labels.size()) {
            // Ids past the labels must be hidden; the id goes into the failure message.
            QVERIFY2(button->isHidden(), qPrintable(QString::number(id)));
            continue;
        }
        QCOMPARE(button->text(), labels.at(id));
        // The bass guitar starts with four strings.
        QCOMPARE(button->isHidden(), modes && id == 0);
    }
    // isVisibleTo(page) judges visibility relative to the page itself, not the whole window.
    QCOMPARE(page->modesPanel()->modesButton()->isVisibleTo(page.get()), modes);

    const QString resources = QMWidgets::App::instance()->resourcesDir();
    for (int pitch : kPitches) {
        // The pitch changes on the live page, so each button reads it when it plays.
        QMWidgets::App::instance()->setValue(QStringLiteral("Pitch"), pitch);
        m_started->clear();
        for (int id = 0; id < labels.size(); ++id)
            page->button(id)->emitPlay();
        QCOMPARE(m_started->count(), labels.size());
        for (int id = 0; id < labels.size(); ++id) {
            const QString path = m_started->at(id).at(0).toString();
            // For example the guitar at 442 makes button 0 request resources + guitar_442_E2.mp3.
            QCOMPARE(path, resources + QStringLiteral("%1_%2_%3.mp3").arg(prefix).arg(pitch).arg(labels.at(id)));
            QVERIFY2(QFile::exists(path), qPrintable(path));
        }
    }

    const QImage picture = page->grab().toImage();
    // A centre pixel that is not black shows the picture was painted over the black background.
    const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    QVERIFY2(middle != QColor(Qt::black), "the instrument's picture is drawn");
}

void TestTunerPages::balalaikaEsShareOneFile()
{
    BalalaikaTuner page(nullptr);
    page.show();
    page.slotSetRepeatMode(true);
    QTest::mouseClick(page.button(0), Qt::LeftButton);
    QTest::mouseClick(page.button(1), Qt::LeftButton);
    QCOMPARE(m_started->count(), 2);
    // Both presses requested the same path, yet the check moved to the last clicked button, so
    // equal labels do not share a check state.
    QCOMPARE(m_started->at(0).at(0), m_started->at(1).at(0));
    QVERIFY(!page.button(0)->isChecked());
    QVERIFY(page.button(1)->isChecked());
}

void TestTunerPages::bassGuitarStrings()
{
    BassGuitarTuner page(nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QMenu* menu = page.modesPanel()->modesButton()->menu();
    QCOMPARE(ArpelioTest::menuEntries(menu), (QStringList{"5 Strings", "4 Strings"}));

    // Five strings shows the low B at id 0, left of button 1; a second trigger leaves it shown, so
    // the entry sets the mode rather than toggling it.
    ArpelioTest::menuEntry(menu, QStringLiteral("5 Strings"))->trigger();
    QVERIFY(page.button(0)->isVisible());
    QVERIFY(page.button(0)->x() < page.button(1)->x());
    ArpelioTest::menuEntry(menu, QStringLiteral("5 Strings"))->trigger();
    QVERIFY(page.button(0)->isVisible());

    // A checked low B that hides stops sounding in repeat mode.
    page.slotSetRepeatMode(true);
    QTest::mouseClick(page.button(0), Qt::LeftButton);
    QVERIFY(page.button(0)->isChecked());
    // Switching to four strings hides and unchecks button 0, so the next tick plays nothing.
    ArpelioTest::menuEntry(menu, QStringLiteral("4 Strings"))->trigger();
    QVERIFY(page.button(0)->isHidden());
    QVERIFY(!page.button(0)->isChecked());
    m_started->clear();
    page.findChild<ButtonsPanel*>()->slotTimeOut();
    QCOMPARE(m_started->count(), 0);

    // Five buttons fit the narrowest page side by side; the header's
    // "Modes" and "More" alone leave the page that narrow.
    ArpelioTest::menuEntry(menu, QStringLiteral("5 Strings"))->trigger();
    page.hideCommonButtons();
    // QTRY_COMPARE retries until pending layout work brings the value to 300 or the wait times
    // out.
    QTRY_COMPARE(page.minimumWidth(), 300);
    page.resize(300, 500);
    QTRY_COMPARE(page.width(), 300);
    // Button 4's right edge inside the panel's width means the fifth button is not cut off.
    QVERIFY(page.button(4)->geometry().right() < page.findChild<ButtonsPanel*>()->width());
}

void TestTunerPages::linksByCountry_data()
{
    QTest::addColumn<PageFactory>("factory");
    QTest::addColumn<int>("country");
    QTest::addColumn<QStringList>("store"); // storefront and page of each store slot
    QTest::addColumn<QByteArray>("article");

    const QByteArray en = "https://en.wikipedia.org/wiki/";
    const QByteArray fr = "https://fr.wikipedia.org/wiki/";
    const QByteArray de = "https://de.wikipedia.org/wiki/";
    // Each entry is "storefront:page"; the test splits on ':' and expects the link to end in
    // "/storefront?_encoding=UTF8&node=page", so "us/shop:3" must end in
    // "/us/shop?_encoding=UTF8&node=3".
    const QStringList violinDefault{"us/shop:1", "us/shop:3", "us/shop:4", "us/shop:5", "us/shop:7"};
    // No country, the US and Japan all get the same default US set and the English article.
    QTest::newRow("violin, no country") << &make<ViolinTuner> << int(QLocale::AnyCountry) << violinDefault << en + "Violin";
    QTest::newRow("violin, US") << &make<ViolinTuner> << int(QLocale::UnitedStates) << violinDefault << en + "Violin";
    QTest::newRow("violin, Japan") << &make<ViolinTuner> << int(QLocale::Japan) << violinDefault << en + "Violin";
    QTest::newRow("dombra, Japan") << &make<DombraTuner> << int(QLocale::Japan)
                                   << QStringList{"us/shop:45", "us/shop:46", "us/shop:47", "us/shop:48", "us/shop:49"}
                                   << en + "Dombra";
    QTest::newRow("violin, Germany") << &make<ViolinTuner> << int(QLocale::Germany)
                                     << QStringList{"de/shop:1", "de/shop:2", "de/shop:4", "de/shop:6", "de/shop:7"}
                                     << de + "Violine";
    // The German set fills the first, second and fourth slots; the third and fifth keep the US
    // default pages 47 and 49, as in the Japan row.
    QTest::newRow("dombra, Germany: two slots stay") << &make<DombraTuner> << int(QLocale::Germany)
                                                     << QStringList{"de/shop:50", "de/shop:51", "us/shop:47", "de/shop:52", "us/shop:49"}
                                                     << de + "Dombra";
    QTest::newRow("viola, France") << &make<ViolaTuner> << int(QLocale::France)
                                   << QStringList{"fr/shop:21", "fr/shop:22", "fr/shop:23", "fr/shop:24", "fr/shop:25"}
                                   << fr + "Alto_(instrument_%C3%A0_cordes)";
    QTest::newRow("ukulele, France") << &make<UkuleleTuner> << int(QLocale::France)
                                     << QStringList{"fr/shop:31", "fr/shop:32", "fr/shop:33", "fr/shop:34", "fr/shop:36"}
                                     << fr + "Ukul%C3%A9l%C3%A9";
    QTest::newRow("balalaika, France") << &make<BalalaikaTuner> << int(QLocale::France)
                                       << QStringList{"fr/shop:26", "fr/shop:27", "fr/shop:28", "fr/shop:29", "fr/shop:30"}
                                       << fr + "Balala%C3%AFka";
    // Austria, like Switzerland below, gets the German storefront and article.
    QTest::newRow("ukulele, Austria") << &make<UkuleleTuner> << int(QLocale::Austria)
                                      << QStringList{"de/shop:36", "de/shop:38", "de/shop:43", "de/shop:40", "de/shop:44"}
                                      << de + "Ukulele";
    QTest::newRow("dombra, Austria") << &make<DombraTuner> << int(QLocale::Austria)
                                     << QStringList{"de/shop:50", "de/shop:51", "us/shop:47", "de/shop:52", "us/shop:49"}
                                     << de + "Dombra";
    QTest::newRow("bass guitar, Switzerland") << &make<BassGuitarTuner> << int(QLocale::Switzerland)
                                              << QStringList{"de/shop:20", "de/shop:21", "de/shop:22", "de/shop:23", "de/shop:24"}
                                              << de + "E-Bass";
    QTest::newRow("mandolin, United Kingdom") << &make<MandolinTuner> << int(QLocale::UnitedKingdom)
                                              << QStringList{"uk/shop:11", "uk/shop:13", "uk/shop:14", "uk/shop:15", "uk/shop:16"}
                                              << en + "Mandolin";
    QTest::newRow("viola, United Kingdom") << &make<ViolaTuner> << int(QLocale::UnitedKingdom)
                                           << QStringList{"uk/shop:22", "uk/shop:23", "uk/shop:24", "uk/shop:25", "uk/shop:26"}
                                           << en + "Viola";
    QTest::newRow("double bass, Canada") << &make<DoubleBassTuner> << int(QLocale::Canada)
                                         << QStringList{"ca/shop:51", "ca/shop:52", "ca/shop:53", "ca/shop:54", "ca/shop:55"}
                                         << en + "Double_bass";
}

// The More menu of a page opens the links of the system locale's country.
// CTest runs this once per country with LC_ALL set; rows of other countries
// are skipped.
void TestTunerPages::linksByCountry()
{
    QFETCH(PageFactory, factory);
    QFETCH(int, country);
    QFETCH(QStringList, store);
    QFETCH(QByteArray, article);

    // When set, this variable confirms that LC_ALL really produced the intended country, so a
    // locale absent from the machine fails instead of quietly skipping rows.
    const QByteArray expectedCountry = qgetenv("ARPELIO_EXPECT_COUNTRY");
    if (!expectedCountry.isEmpty())
        QCOMPARE(int(QLocale::system().country()), expectedCountry.toInt());
    if (QLocale::system().country() != country)
        QSKIP("another country");

    ArpelioTest::UrlRecorder urls;
    std::unique_ptr<TunerBasePage> page(factory());
    QMenu* more = nullptr;
    // The More button is found by its text among the panel's push buttons, and its menu kept.
    for (QPushButton* button : page->modesPanel()->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("More"))
            more = button->menu();
    QVERIFY(more);
    QCOMPARE(ArpelioTest::menuEntries(more), (QStringList{"-", "Must Have", "Nice to Have", "Read", "Hear", "See", "-", "Wikipedia"}));
    for (const char* entry : {"Must Have", "Nice to Have", "Read", "Hear", "See", "Wikipedia"})
        ArpelioTest::menuEntry(more, QLatin1String(entry))->trigger();

    // Five store links then one article link, in the order the entries were triggered.
    QCOMPARE(urls.urls().size(), 6);
    for (int slot = 0; slot < 5; ++slot) {
        const QStringList parts = store.at(slot).split(QLatin1Char(':'));
        const QString link = urls.urls().at(slot).toString();
        // Only the end of each link is checked, so its host is not pinned.
        QVERIFY2(link.endsWith(QLatin1Char('/') + parts[0] + QStringLiteral("?_encoding=UTF8&node=") + parts[1]), qPrintable(link));
    }
    // toEncoded keeps percent escapes, so it compares with the escaped byte strings in the table.
    QCOMPARE(urls.urls().at(5).toEncoded(), article);
}

ARPELIO_TEST_MAIN(TestTunerPages)
#include "tst_TunerPages.moc"
