/*
 * Tests a store that keeps named chord lists in the application settings as a count key plus
 * numbered keys, each holding a name, a colon and comma-separated chords. init clears the settings
 * before every test, so each one starts from a store where load returns only the example
 * favourite. Most tests write keys straight into the settings, or by hand into the INI file, and
 * compare load against the expected map. Others check what save writes, how it looks on disk when
 * read through a second QSettings object, and that a save into an unwritable folder leaves both
 * the file and the values read back unchanged.
 */
#include "TestMain.h"
#include "UnwritableFolder.h"

#include "REDerur/FavoritesStore.h"

#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QRegularExpression>
#include <QSettings>

using REDerur::FavoritesStore;
using Favorites = FavoritesStore::Favorites;
using StoredKeys = QMap<QString, QVariant>;

// Registered so the QTest data columns below can carry these types.
Q_DECLARE_METATYPE(Favorites)
Q_DECLARE_METATYPE(StoredKeys)

class TestFavoritesStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void freshStoreHoldsTheExample();
    void saveWritesCountAndEveryKeyInNameOrder();
    void deletingEverythingKeepsTheStoreEmpty();
    void storedTexts_data();
    void storedTexts();
    void lineFeedsAndCommasSurviveTheSettingsFile();
    void handWrittenSettingsFile();
    void saveAfterDamagedCountKeepsEveryFavorite();
    void failedSaveLeavesFileAndValues();
};

namespace {

const QString exampleName = QStringLiteral("Tomas Verlin - Chanson Pour Ilvane");

QMWidgets::App* app()
{
    return QMWidgets::App::instance();
}

QStringList exampleChords()
{
    // Each chord text holds a line feed; the file tests below check that such a value still stays
    // one entry in the INI file.
    return { "B\nm", "E\nm", "F #\n7", "A\n7", "D\n", "D\nm", "G\nm", "A\n7", "C\n7", "F\n" };
}

} // namespace

// Runs before every test function, so no count or favourite key survives from the one before.
void TestFavoritesStore::init()
{
    app()->settings()->clear();
}

void TestFavoritesStore::freshStoreHoldsTheExample()
{
    // With nothing stored at all, load yields the example and nothing else.
    QCOMPARE(FavoritesStore::load(), (Favorites{ { exampleName, exampleChords() } }));
    QCOMPARE(FavoritesStore::exampleFavorite(), exampleName + ":" + exampleChords().join(","));
}

void TestFavoritesStore::saveWritesCountAndEveryKeyInNameOrder()
{
    const Favorites favorites = {
        { "walk", { "C\n", "A\nm" } },
        { "Blues", { "E\n7", "A\n7", "B\n7" } },
        { "Road, Trip", { "G #\nm7" } },
    };
    // The three favourites become count 3 and keys 0 to 2 in name order: capitals sort first, so
    // "Blues" and "Road, Trip" come before "walk".
    FavoritesStore::save(favorites);
    QCOMPARE(app()->value("FavoritesCount").toInt(), 3);
    QCOMPARE(app()->value("Favorite0").toString(), QStringLiteral("Blues:E\n7,A\n7,B\n7"));
    QCOMPARE(app()->value("Favorite1").toString(), QStringLiteral("Road, Trip:G #\nm7"));
    QCOMPARE(app()->value("Favorite2").toString(), QStringLiteral("walk:C\n,A\nm"));
    QCOMPARE(FavoritesStore::load(), favorites);

    // A smaller set leaves the old higher keys, which are no longer read.
    FavoritesStore::save({ { "walk", { "D\n" } } });
    // Only Favorite0 is read now; the stale Favorite1 and Favorite2 stay in the settings.
    QCOMPARE(app()->value("FavoritesCount").toInt(), 1);
    QCOMPARE(FavoritesStore::load(), (Favorites{ { "walk", { "D\n" } } }));
}

void TestFavoritesStore::deletingEverythingKeepsTheStoreEmpty()
{
    // An empty save writes count 0, and load then returns nothing, not the example as a cleared
    // store does.
    FavoritesStore::save({});
    QCOMPARE(app()->value("FavoritesCount").toInt(), 0);
    QVERIFY(FavoritesStore::load().isEmpty());
}

void TestFavoritesStore::storedTexts_data()
{
    QTest::addColumn<StoredKeys>("keys");
    QTest::addColumn<Favorites>("expected");
    const QStringList example = exampleChords();

    // With a usable count, keys 0 to count-1 are read in order, and each missing one brings the
    // example under its name; the map keeps it once.
    QTest::newRow("count and no keys: the example once")
        << StoredKeys{ { "FavoritesCount", 3 } } << Favorites{ { exampleName, example } };
    QTest::newRow("count beyond the keys: stored ones and the example")
        << StoredKeys{ { "FavoritesCount", 3 }, { "Favorite0", "Mine:A\n" } }
        << Favorites{ { "Mine", { "A\n" } }, { exampleName, example } };
    QTest::newRow("missing key in the middle")
        << StoredKeys{ { "FavoritesCount", 3 }, { "Favorite0", "a:A\n" }, { "Favorite2", "c:C\n" } }
        << Favorites{ { "a", { "A\n" } }, { "c", { "C\n" } }, { exampleName, example } };
    // Only the two stored keys come back, plus the example for the gaps; the last index in range,
    // 1999999999, is still read.
    QTest::newRow("huge count")
        << StoredKeys{ { "FavoritesCount", 2000000000 }, { "Favorite0", "Mine:A\n" }, { "Favorite1999999999", "Last:E\n" } }
        << Favorites{ { "Mine", { "A\n" } }, { "Last", { "E\n" } }, { exampleName, example } };
    QTest::newRow("keys at or above the count are not read")
        << StoredKeys{ { "FavoritesCount", 1 }, { "Favorite0", "a:A\n" }, { "Favorite1", "b:B\n" } }
        << Favorites{ { "a", { "A\n" } } };
    // "Favorite01" is not index 1, so index 1 counts as missing and brings in the example.
    QTest::newRow("a leading zero is another key")
        << StoredKeys{ { "FavoritesCount", 2 }, { "Favorite0", "a:A\n" }, { "Favorite01", "b:B\n" } }
        << Favorites{ { "a", { "A\n" } }, { exampleName, example } };
    // Count 0 reads no key, so Favorite0 is ignored and no example is added.
    QTest::newRow("count zero") << StoredKeys{ { "FavoritesCount", 0 }, { "Favorite0", "a:A\n" } } << Favorites{};
    // A missing or damaged count hides nothing: every key present is read.
    QTest::newRow("negative count")
        << StoredKeys{ { "FavoritesCount", -4 }, { "Favorite0", "a:A\n" } } << Favorites{ { "a", { "A\n" } } };
    QTest::newRow("count not a number")
        << StoredKeys{ { "FavoritesCount", "three" }, { "Favorite0", "a:A\n" }, { "Favorite1", "b:B\n" }, { "Favorite7", "h:E\n" } }
        << Favorites{ { "a", { "A\n" } }, { "b", { "B\n" } }, { "h", { "E\n" } } };
    QTest::newRow("count a list")
        << StoredKeys{ { "FavoritesCount", QStringList{ "1", "2" } }, { "Favorite3", "d:D\n" } } << Favorites{ { "d", { "D\n" } } };
    // The text does not fit in an int, so it is handled as a damaged count, not as a huge one.
    QTest::newRow("count beyond int")
        << StoredKeys{ { "FavoritesCount", "99999999999" }, { "Favorite0", "a:A\n" } } << Favorites{ { "a", { "A\n" } } };
    QTest::newRow("count missing, keys present")
        << StoredKeys{ { "Favorite0", "a:A\n" }, { "Favorite4", "e:E\n" } } << Favorites{ { "a", { "A\n" } }, { "e", { "E\n" } } };
    // A damaged count with no keys behaves like a fresh store.
    QTest::newRow("count damaged, no keys: the example")
        << StoredKeys{ { "FavoritesCount", "x" } } << Favorites{ { exampleName, example } };
    QTest::newRow("later key wins the same name")
        << StoredKeys{ { "FavoritesCount", 2 }, { "Favorite0", "x:A\n" }, { "Favorite1", "x:B\n" } }
        << Favorites{ { "x", { "B\n" } } };
    // Trace: Favorite0 sets the example name to "D\n", then missing Favorite1 inserts the example
    // over it with its own chords.
    QTest::newRow("example name stored before a missing key")
        << StoredKeys{ { "FavoritesCount", 2 }, { "Favorite0", exampleName + ":D\n" } }
        << Favorites{ { exampleName, example } };
    // Trace: missing Favorite0 inserts the example first, then Favorite1 replaces its chords with
    // "D\n".
    QTest::newRow("example name stored after a missing key")
        << StoredKeys{ { "FavoritesCount", 2 }, { "Favorite1", exampleName + ":D\n" } }
        << Favorites{ { exampleName, { "D\n" } } };
    QTest::newRow("name without chords")
        << StoredKeys{ { "FavoritesCount", 1 }, { "Favorite0", "Silence:" } } << Favorites{ { "Silence", {} } };
    QTest::newRow("empty chord pieces dropped")
        << StoredKeys{ { "FavoritesCount", 1 }, { "Favorite0", "Gaps:,A\n,,B\nm," } }
        << Favorites{ { "Gaps", { "A\n", "B\nm" } } };
    // The name runs up to the first colon and the chords start after the last one; with no colon,
    // both span the whole text.
    QTest::newRow("no colon: the whole text twice")
        << StoredKeys{ { "FavoritesCount", 1 }, { "Favorite0", "Plain" } } << Favorites{ { "Plain", { "Plain" } } };
    QTest::newRow("several colons: name before the first, chords after the last")
        << StoredKeys{ { "FavoritesCount", 1 }, { "Favorite0", "a:b:C\n7" } } << Favorites{ { "a", { "C\n7" } } };
    QTest::newRow("empty name left out")
        << StoredKeys{ { "FavoritesCount", 2 }, { "Favorite0", ":C\n" }, { "Favorite1", "ok:D\n" } }
        << Favorites{ { "ok", { "D\n" } } };
    QTest::newRow("empty value left out") << StoredKeys{ { "FavoritesCount", 1 }, { "Favorite0", "" } } << Favorites{};
    // A QRect does not convert to text, so its key is skipped while the next key is still read.
    QTest::newRow("value that is no text left out")
        << StoredKeys{ { "FavoritesCount", 2 }, { "Favorite0", QRect(1, 2, 3, 4) }, { "Favorite1", "ok:D\n" } }
        << Favorites{ { "ok", { "D\n" } } };
    // 42 converts to the text "42", which has no colon, so it becomes both the name and the single
    // chord.
    QTest::newRow("number as text")
        << StoredKeys{ { "FavoritesCount", 1 }, { "Favorite0", 42 } } << Favorites{ { "42", { "42" } } };
    // A list value is joined again with commas into "Loose:C\n7,G\n" before it is split.
    QTest::newRow("list value joined again")
        << StoredKeys{ { "FavoritesCount", 1 }, { "Favorite0", QStringList{ "Loose:C\n7", "G\n" } } }
        << Favorites{ { "Loose", { "C\n7", "G\n" } } };
}

void TestFavoritesStore::storedTexts()
{
    QFETCH(StoredKeys, keys);
    QFETCH(Favorites, expected);
    // Writes each key straight into the settings, bypassing save, to mimic a file left behind by
    // any writer.
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        app()->setValue(it.key(), it.value());
    QCOMPARE(FavoritesStore::load(), expected);
}

// Saved favourites come back unchanged from the file itself: each stays one
// value although its chords hold line feeds and its name commas.
void TestFavoritesStore::lineFeedsAndCommasSurviveTheSettingsFile()
{
    const Favorites favorites = {
        { "Road, Trip", { "G #\nm7", "D\n", "C b\nmaj7" } },
        { exampleName, exampleChords() },
    };
    FavoritesStore::save(favorites);

    // A separate INI-format reader on the same path sees the keys under the store's group.
    QSettings file(app()->settings()->fileName(), QSettings::IniFormat);
    QCOMPARE(file.value("ArpelioLite/FavoritesCount").toInt(), 2);
    QCOMPARE(file.value("ArpelioLite/Favorite0").toString(), QStringLiteral("Road, Trip:G #\nm7,D\n,C b\nmaj7"));
    QCOMPARE(file.value("ArpelioLite/Favorite1").toString(), FavoritesStore::exampleFavorite());

    // Counting raw lines that begin with "Favorite" and a digit (the count key has an "s" there)
    // shows each favourite took exactly one line.
    QFile raw(app()->settings()->fileName());
    QVERIFY(raw.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList favoriteLines;
    while (!raw.atEnd()) {
        const QString line = QString::fromUtf8(raw.readLine());
        if (line.contains(QRegularExpression(QStringLiteral("^Favorite\\d"))))
            favoriteLines << line;
    }
    QCOMPARE(favoriteLines.size(), 2);
}

void TestFavoritesStore::handWrittenSettingsFile()
{
    // Syncing first flushes pending changes, so they are not written over the hand-written text
    // later.
    app()->settings()->sync();
    const QString path = app()->settings()->fileName();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The quoted value keeps its comma inside one string; the unquoted one is read by QSettings as
    // a two-item list, which load joins again.
    file.write("[ArpelioLite]\n"
               "FavoritesCount=2\n"
               "Favorite0=\"Road, Trip:A\\n,E\\nm\"\n"
               "Favorite1=Loose:C\\n7,G\\n\n"
               // A slip of the hand: a key the settings object reaches only made normal.
               "Width\\ =700\n");
    file.close();
    // Makes the settings object reread the file that was just written.
    app()->settings()->sync();
    Favorites favorites = FavoritesStore::load();
    QCOMPARE(favorites, (Favorites{ { "Road, Trip", { "A\n", "E\nm" } }, { "Loose", { "C\n7", "G\n" } } }));
    // The user's next favourite is saved beside it.
    favorites.insert("New", { "D\n" });
    // Save must still succeed with the odd key left in the file.
    QVERIFY(FavoritesStore::save(favorites));
    app()->settings()->sync();
    QCOMPARE(FavoritesStore::load(), favorites);
}

void TestFavoritesStore::saveAfterDamagedCountKeepsEveryFavorite()
{
    // A textual count is unusable, so load reads every key present; the save that follows writes a
    // usable count of 3.
    app()->setValue("FavoritesCount", "three");
    app()->setValue("Favorite0", "First:A\n");
    app()->setValue("Favorite1", "Second:B\nm");
    Favorites favorites = FavoritesStore::load();
    favorites.insert("New", { "C\n" });
    QVERIFY(FavoritesStore::save(favorites));
    QCOMPARE(FavoritesStore::load(),
             (Favorites{ { "First", { "A\n" } }, { "Second", { "B\nm" } }, { "New", { "C\n" } } }));
    QCOMPARE(app()->value("FavoritesCount").toInt(), 3);
}

void TestFavoritesStore::failedSaveLeavesFileAndValues()
{
    const Favorites kept = { { "Kept", { "A\n", "E\n7" } } };
    // A first good save gives the file whose bytes must survive the failed one.
    QVERIFY(FavoritesStore::save(kept));
    const QString path = app()->settings()->fileName();
    QFile stored(path);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray before = stored.readAll();
    stored.close();

    bool saved = true;
    {
        // The block ends the guard's life, so the folder is writable again for the checks and the
        // save after it.
        ArpelioTest::UnwritableFolder folder(QFileInfo(path).absolutePath());
        if (!folder.isActive())
            QSKIP("No way to make a folder unwritable here");
        // Save reports failure through its return value, not by throwing.
        saved = FavoritesStore::save({ { "Kept", { "D\n" } }, { "Lost", { "C\n" } } });
        // The store's own writes later on (its event) fail the same way and change nothing.
        QCoreApplication::processEvents();
    }
    QVERIFY(!saved);
    // The values read back are the file's: nothing shows as saved.
    QCOMPARE(FavoritesStore::load(), kept);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // Byte-for-byte equal: the failed save did not even partly rewrite the file.
    QCOMPARE(stored.readAll(), before);
    stored.close();

    // Once the folder is back, saving works and says so.
    QVERIFY(FavoritesStore::save({ { "Next", { "G\n" } } }));
    QSettings file(path, QSettings::IniFormat);
    QCOMPARE(file.value("ArpelioLite/Favorite0").toString(), QStringLiteral("Next:G\n"));
}

// Defines main for this test class; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
ARPELIO_TEST_MAIN(TestFavoritesStore)
#include "tst_FavoritesStore.moc"
