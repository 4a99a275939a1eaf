/*
 * Tests that the style sheet which applyStyleSheet builds from styleSheetTemplate fills every
 * placeholder, switches to compact sizes on small desktops, fixes the sizes it names, paints each
 * picture button with its state's picture, draws no style warnings and names only listed pictures.
 * Helpers in the anonymous namespace read the list of named pictures, build a double-size path,
 * render a widget alone on a transparent ground and compare it with a picture only where the
 * picture is opaque. Each test applies the sheet itself and polishes or shows its widgets after
 * that call, because cleanup empties the application's sheet and clears the desktop size override
 * after every test function.
 */
#include "TestMain.h"
#include "ScreenSize.h"

#include "QMWidgets/AniSwitch.h"
#include "QMWidgets/CheckButton.h"
#include "REDerur/BanjoChordsMainPage.h"
#include "REDerur/StyleSheet.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QVBoxLayout>

using REDerur::applyStyleSheet;
using REDerur::styleSheetTemplate;

namespace {

// The placeholder names the template must carry. everyPlaceholderReplaced checks this list against
// the template in both directions, so a placeholder added to or dropped from the template has to
// be added or dropped here as well.
const QStringList placeholders = {
    QStringLiteral("<!PANEL_BUTTON_MINWIDTH!>"), QStringLiteral("<!PANEL_BUTTON_MINHEIGHT!>"),
    QStringLiteral("<!PUSHBUTTON_FONTSIZE!>"), QStringLiteral("<!TRANSPOSER_BUTTON_FONTSIZE!>"),
    QStringLiteral("<!TabHeight!>"), QStringLiteral("<!TabWidth!>"), QStringLiteral("<!TabFontSize!>"),
    QStringLiteral("<!PlayButtonSize!>"), QStringLiteral("<!PanelButtonFontSize!>"),
    QStringLiteral("<!ToolButonHeight!>"), QStringLiteral("<!ToolButonWidth!>"),
    QStringLiteral("<!PushButtonHeight!>"), QStringLiteral("<!ToolMenuSize!>"), QStringLiteral("<!ItemSize!>"),
    QStringLiteral("<!InstrumentsButonWidth!>"), QStringLiteral("<!TabScrollerWidth!>"),
};

// Reads the list file named by the build macro, one resource path per line; lines that are empty
// after trimming or that start with '#' are skipped. A file that cannot be opened gives an empty
// list, which namedPicturesResolve_data fails on rather than running no rows.
QStringList namedPictures()
{
    QFile file(QStringLiteral(ARPELIO_NAMED_PICTURES));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList paths;
    // A trailing newline leaves an empty last element after the split; the isEmpty check drops it
    // with the blank lines.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString path = line.trimmed();
        if (!path.isEmpty() && !path.startsWith(QLatin1Char('#')))
            paths << path;
    }
    return paths;
}

QString doubled(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// The widget as painted on a transparent ground, without its parent's background.
QImage paintedAlone(QWidget* w)
{
    // The image starts fully transparent, so pixels the widget does not paint keep alpha 0. The
    // flags hold DrawChildren but not DrawWindowBackground, so only what the widget and the sheet
    // draw lands in the image, not the palette's background.
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Largest channel difference over the pixels that the picture covers fully.
int differenceOverOpaque(const QImage& painted, const QImage& picture)
{
    // Both images are converted to plain ARGB32 so channel values compare directly. The loop runs
    // over the picture's size and reads the painted image at the same coordinates, so callers
    // first check that the picture has the widget's size. Example: picture pixel (200,100,50,255)
    // against painted (198,103,50) gives 3. Any picture pixel below alpha 255 is skipped whatever
    // was painted there.
    const QImage a = painted.convertToFormat(QImage::Format_ARGB32);
    const QImage b = picture.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y);
            if (qAlpha(p) != 255)
                continue;
            const QRgb q = a.pixel(x, y);
            worst = qMax(worst, qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    }
    return worst;
}

// The mouse resting over the middle of a button.
void hover(QWidget* w)
{
    // WA_UnderMouse is what a style sheet's :hover state follows. The move event, with no button
    // held, goes to the centre of the widget's rectangle.
    w->setAttribute(Qt::WA_UnderMouse, true);
    QMouseEvent move(QEvent::MouseMove, QRectF(w->rect()).center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// The box around the text's bright pixels inside the border, and the brightest value.
QRect brightText(const QImage& image, int* brightest)
{
    QRect box;
    *brightest = 0;
    // A 3-pixel margin on every side is skipped so the border does not count as text. Every inner
    // pixel can raise the brightest grey value, but only values above 150 join the box, which is a
    // union of 1x1 rectangles. With no such pixel the box stays an empty QRect.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            const int value = qGray(image.pixel(x, y));
            *brightest = qMax(*brightest, value);
            if (value > 150)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Keeps the warnings the test filter caught that mention "style" or "property" in any case, or
// "parse" in lower case exactly.
QStringList styleWarnings()
{
    QStringList found;
    const QStringList warnings = ArpelioTest::WarningFilter::warnings();
    for (const QString& warning : warnings) {
        if (warning.contains(QLatin1String("style"), Qt::CaseInsensitive) || warning.contains(QLatin1String("parse"))
            || warning.contains(QLatin1String("property"), Qt::CaseInsensitive))
            found << warning;
    }
    return found;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot named X_data supplies the rows for
// X, and cleanup runs after each row.
class tst_StyleSheet : public QObject
{
    Q_OBJECT

private slots:
    // The page is only built, never shown, and is destroyed at the end of this scope. The later
    // tests that load pictures by resource path run after it.
    void initTestCase()
    {
        // The bundles register as the program builds its window: the shell's
        // with the application, the page base's with a chord page, the sheet's
        // with the sheet.
        REDerur::BanjoChordsMainPage page;
    }

    // An empty sheet and an empty QSize reset the application, so one row's sheet or desktop size
    // cannot reach the next row.
    void cleanup()
    {
        qApp->setStyleSheet(QString());
        QMWidgets::App::instance()->setDesktopSizeOverride(QSize());
    }

    void everyPlaceholderReplaced_data()
    {
        QTest::addColumn<bool>("small");
        QTest::newRow("normal screen") << false;
        QTest::newRow("small screen") << true;
    }

    // The template is checked before any sheet is applied. Each listed name must appear in it, and
    // each match of "<!...!>" must be a listed name. The pattern stops at the first '!', so
    // "<!A!>" matches while "<!A!B!>" does not. After applying, no "<!" may remain.
    void everyPlaceholderReplaced()
    {
        QFETCH(bool, small);
        const QString sheet = styleSheetTemplate();
        for (const QString& placeholder : placeholders)
            QVERIFY2(sheet.contains(placeholder), qPrintable(placeholder));
        // No placeholder of another name hides in the template.
        QRegularExpression any(QStringLiteral("<![^!]*!>"));
        auto it = any.globalMatch(sheet);
        while (it.hasNext()) {
            const QString name = it.next().captured();
            QVERIFY2(placeholders.contains(name), qPrintable(name));
        }

        // Sets up the screen for the row's small flag before the sheet is built, so the compact or
        // normal values are the ones substituted.
        ArpelioTest::ScreenSize screen(small);
        applyStyleSheet();
        QVERIFY(!qApp->styleSheet().isEmpty());
        QVERIFY2(!qApp->styleSheet().contains(QLatin1String("<!")), "a placeholder is left");
    }

    // The compact sizes hold when the desktop is narrower or lower than 480 pixels.
    void sizesByScreen_data()
    {
        // The rows probe the threshold on each axis. 479 in either direction gives panel side 28
        // and transposer font 11. The 480 x 480 row keeps 32 and 14, so the bound is strictly
        // below 480.
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<int>("panelSide");
        QTest::addColumn<int>("transposerFont");
        QTest::newRow("1280 x 800") << QSize(1280, 800) << 32 << 14;
        QTest::newRow("479 high") << QSize(1280, 479) << 28 << 11;
        QTest::newRow("479 wide") << QSize(479, 800) << 28 << 11;
        QTest::newRow("480 x 480") << QSize(480, 480) << 32 << 14;
    }

    void sizesByScreen()
    {
        QFETCH(QSize, desktop);
        QFETCH(int, panelSide);
        QFETCH(int, transposerFont);
        // The override has to be set before applyStyleSheet, because the sizes are chosen when the
        // sheet is built.
        QMWidgets::App::instance()->setDesktopSizeOverride(desktop);
        applyStyleSheet();

        QWidget window;
        QHBoxLayout* box = new QHBoxLayout(&window);
        QPushButton* panel = new QPushButton(QStringLiteral("A"));
        panel->setObjectName(QStringLiteral("PanelButton"));
        QPushButton* transposer = new QPushButton(QStringLiteral("+"));
        transposer->setObjectName(QStringLiteral("TransposerButton"));
        box->addWidget(panel);
        box->addWidget(transposer);
        // Polishing the window and then each button applies the sheet's rules by object name, so
        // minimum size and font can be read without showing anything.
        window.ensurePolished();
        panel->ensurePolished();
        transposer->ensurePolished();

        QCOMPARE(panel->minimumSize(), QSize(panelSide, panelSide));
        QCOMPARE(transposer->font().pixelSize(), transposerFont);
        // The panel button's font stays 16 pixels in every row, compact or not.
        QVERIFY(transposer->font().bold());
        // Sizes without a compact value stay.
        QCOMPARE(panel->font().pixelSize(), 16);
    }

    // Sizes the sheet fixes: a placeholder given as height, width or side is
    // both the minimum and the maximum of the content box; "min" only bounds.
    void sizes_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        // QWIDGETSIZE_MAX in both directions means the sheet sets no maximum.
        const QSize open(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        QTest::newRow("chooser item") << "GuitarItem" << QSize(64, 64) << QSize(64, 64);
        QTest::newRow("play button") << "PlayButton" << QSize(48, 48) << QSize(48, 48);
        QTest::newRow("add button") << "PushButtonAdd" << QSize(34, 34) << QSize(34, 34);
        QTest::newRow("menu bar button") << "IntroButton" << QSize(50, 32) << open;
        QTest::newRow("instruments button") << "InstrumentsButton" << QSize(128, 32) << open;
        // 32 pixels inside a 1 px border and 1 px padding.
        QTest::newRow("push button") << "PushButton" << QSize(0, 36) << QSize(QWIDGETSIZE_MAX, 36);
        QTest::newRow("delete button") << "DeleteButton" << QSize(0, 36) << QSize(QWIDGETSIZE_MAX, 36);
    }

    void sizes()
    {
        QFETCH(QString, objectName);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        applyStyleSheet();
        QPushButton button;
        button.setObjectName(objectName);
        // The button is never shown; polishing alone is enough for the sheet to set its minimum
        // and maximum sizes.
        button.ensurePolished();
        QCOMPARE(button.minimumSize(), minimum);
        QCOMPARE(button.maximumSize(), maximum);
    }

    // The menu bar: 44 pixels of height for its buttons and 7 pixels of
    // padding below them, on its strip picture.
    void menuBarHeight()
    {
        applyStyleSheet();
        QFrame bar;
        bar.setObjectName(QStringLiteral("MenuBar"));
        QHBoxLayout* box = new QHBoxLayout(&bar);
        // The layout gives 5 + 32 + 5 = 42 pixels for the button. The bar is resized to 200 high,
        // yet the test expects a contents height of 44 and 51 overall, so the sheet's height and
        // bottom padding must win over both the layout and the resize.
        box->setContentsMargins(5, 5, 5, 5);
        QPushButton* button = new QPushButton;
        button->setFixedSize(60, 32);
        box->addWidget(button);
        bar.resize(300, 200);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(bar.contentsRect().height(), 44);
        // 44 pixels for the contents plus 7 pixels of padding below.
        QCOMPARE(bar.height(), 44 + 7);
    }

    // With the focus a push button draws a white border and its text white,
    // bold and 15 pixels high; the others keep grey and 14 pixels.
    void focusedPushButton()
    {
        applyStyleSheet();
        const QString text = QStringLiteral("MMMMMM");
        QDialog dialog;
        QVBoxLayout* box = new QVBoxLayout(&dialog);
        QPushButton* focused = new QPushButton(text);
        QPushButton* other = new QPushButton(text);
        for (QPushButton* button : {focused, other}) {
            button->setObjectName(QStringLiteral("PushButton"));
            button->setFixedWidth(160);
            box->addWidget(button);
        }
        dialog.show();
        // Focus only takes hold in an exposed, active window, and it arrives through events, so
        // QTRY_VERIFY waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        focused->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(focused->hasFocus());

        const QImage a = focused->grab().toImage();
        const QImage b = other->grab().toImage();
        // Row 0 of each grab is the border. Its middle pixel must be white on the focused button
        // and the named colour "grey" on the other.
        QCOMPARE(QColor(a.pixel(a.width() / 2, 0)), QColor(Qt::white));
        QCOMPARE(QColor(b.pixel(b.width() / 2, 0)), QColor(QStringLiteral("grey")));

        // Both widths are measured with a bold font. The focused text is measured at 15 pixels and
        // the other at 14, and each must be within 3 pixels of its box. For example, if bold
        // "MMMMMM" measures 90 pixels at 15 pixels high, the focused box must be 87 to 93 wide.
        QFont font = other->font();
        font.setBold(true);
        int brightestFocused = 0;
        int brightestOther = 0;
        const QRect focusedText = brightText(a, &brightestFocused);
        const QRect otherText = brightText(b, &brightestOther);
        // Fully white text on the focused button. On the other button the brightest inner pixel
        // must stay at or below 211.
        QCOMPARE(brightestFocused, 255);
        QVERIFY(brightestOther <= 211);
        for (const auto& look : {qMakePair(15, focusedText.width()), qMakePair(14, otherText.width())}) {
            font.setPixelSize(look.first);
            const int expected = QFontMetrics(font).boundingRect(text).width();
            QVERIFY2(qAbs(look.second - expected) <= 3,
                qPrintable(QStringLiteral("%1 px: text %2 wide, expected %3").arg(look.first).arg(look.second).arg(expected)));
        }
    }

    // Each picture button shows its picture for its state, pixel for pixel.
    void picturesByState_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("picture");
        // Each instrument item gets three rows at 64x64: "Banjo" gives ":/BanjoItem.png",
        // ":/BanjoItem_hover.png" and ":/BanjoItem_checked.png".
        const QStringList items = {QStringLiteral("Banjo"), QStringLiteral("Balalaika"), QStringLiteral("Piano"),
            QStringLiteral("Ukulele"), QStringLiteral("Guitar"), QStringLiteral("Bass"), QStringLiteral("Mandolin")};
        for (const QString& item : items) {
            const QString name = item + QStringLiteral("Item");
            QTest::newRow(qPrintable(name)) << name << QSize(64, 64) << "normal" << ":/" + name + ".png";
            QTest::newRow(qPrintable(name + " hover")) << name << QSize(64, 64) << "hover" << ":/" + name + "_hover.png";
            QTest::newRow(qPrintable(name + " checked")) << name << QSize(64, 64) << "checked" << ":/" + name + "_checked.png";
        }
        // Pairs of an object name and a picture base name. These buttons get a normal and a hover
        // row at 60x32.
        const QList<QPair<QString, QString>> barButtons = {
            {QStringLiteral("IntroButton"), QStringLiteral("Help")},
            {QStringLiteral("MoreButton"), QStringLiteral("More")},
            {QStringLiteral("RateButton"), QStringLiteral("RateButton")},
            {QStringLiteral("MoreAppsButton"), QStringLiteral("MoreAppsButton")},
            {QStringLiteral("ShareButton"), QStringLiteral("share")},
            {QStringLiteral("JoinButton"), QStringLiteral("join")},
            {QStringLiteral("AppButton"), QStringLiteral("AppButton")},
        };
        for (const auto& button : barButtons) {
            QTest::newRow(qPrintable(button.first)) << button.first << QSize(60, 32) << "normal" << ":/" + button.second + ".png";
            QTest::newRow(qPrintable(button.first + " hover"))
                << button.first << QSize(60, 32) << "hover" << ":/" + button.second + "_hover.png";
        }
        const QStringList networks = {QStringLiteral("FaceBook"), QStringLiteral("Twitter"), QStringLiteral("VKontakte"),
            QStringLiteral("Email")};
        for (const QString& network : networks) {
            // The network and kind are lower-cased for the file: "FaceBook" with "Share" names
            // FaceBookShareButton and loads ":/facebookshare.png" or ":/facebookshare_hover.png"
            // at 190x35.
            for (const QString& kind : {QStringLiteral("Share"), QStringLiteral("Join")}) {
                const QString name = network + kind + QStringLiteral("Button");
                const QString file = ":/" + network.toLower() + kind.toLower();
                QTest::newRow(qPrintable(name)) << name << QSize(190, 35) << "normal" << file + ".png";
                QTest::newRow(qPrintable(name + " hover")) << name << QSize(190, 35) << "hover" << file + "_hover.png";
            }
        }
        QTest::newRow("play") << "PlayButton" << QSize(48, 48) << "normal" << ":/Play.png";
        QTest::newRow("play hover") << "PlayButton" << QSize(48, 48) << "hover" << ":/Play_hvr.png";
        QTest::newRow("play pressed") << "PlayButton" << QSize(48, 48) << "pressed" << ":/Play_prs.png";
        // Checked and pressed share one picture; the pressed-and-hover state has its own.
        QTest::newRow("play checked") << "PlayButton" << QSize(48, 48) << "checked" << ":/Play_prs.png";
        QTest::newRow("play pressed hover") << "PlayButton" << QSize(48, 48) << "pressed hover" << ":/Play_prs_hvr.png";
        QTest::newRow("instruments button") << "InstrumentsButton" << QSize(150, 40) << "normal" << ":/InstrumentsButton.png";
    }

    void picturesByState()
    {
        QFETCH(QString, objectName);
        QFETCH(QSize, size);
        QFETCH(QString, state);
        QFETCH(QString, picture);
        applyStyleSheet();

        QPushButton button;
        button.setObjectName(objectName);
        // The words in the state string set the button up: "checked" makes it checkable and
        // checked, "pressed" holds it down and "hover" moves the mouse over it. The fixed size
        // must equal the picture's size, which is checked before the comparison reads pixels.
        button.setFlat(true);
        button.setFixedSize(size);
        button.setCheckable(state.contains(QLatin1String("checked")));
        button.setChecked(state.contains(QLatin1String("checked")));
        button.setDown(state.contains(QLatin1String("pressed")));
        button.ensurePolished();
        if (state.contains(QLatin1String("hover")))
            hover(&button);

        const QImage expected(picture);
        QVERIFY2(!expected.isNull(), qPrintable(picture));
        QCOMPARE(expected.size(), size);
        // At most 2 per channel on the pixels the picture covers fully. Transparent or partly
        // transparent picture pixels are not compared.
        QVERIFY2(differenceOverOpaque(paintedAlone(&button), expected) <= 2, qPrintable(picture));
    }

    // The switch under the sheet: amber shows on the uncovered "on" half of a
    // switch that is on, and nowhere on one that is off, not even round the
    // handle's corners; the icon carries a sign in both states.
    void switchLook_data()
    {
        QTest::addColumn<bool>("withIcon");
        QTest::addColumn<bool>("on");
        QTest::newRow("off") << false << false;
        QTest::newRow("on") << false << true;
        QTest::newRow("icon off") << true << false;
        QTest::newRow("icon on") << true << true;
    }

    void switchLook()
    {
        QFETCH(bool, withIcon);
        QFETCH(bool, on);
        // Each row builds a fresh switch with setup(withIcon, on) and shows it, because the
        // handle's position and the colours are only settled once it is shown.
        applyStyleSheet();
        QWidget window;
        window.resize(160, 40);
        auto* s = new QMWidgets::AniSwitch(&window);
        s->resize(120, 28);
        s->setup(withIcon, on);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(s->isOn(), on);
        // The handle moves by animation, so the test waits until it rests at x = its own width
        // when on, or at 0 when off.
        QTRY_COMPARE(s->handle()->pos(), on ? QPoint(s->handle()->width(), 0) : QPoint(0, 0));

        const QImage image = s->grab().toImage();
        // The grab can be at a device pixel ratio above 1, so widget rectangles are scaled into
        // image pixels. At ratio 2, (10,4,50,20) becomes (20,8,100,40).
        const qreal ratio = image.devicePixelRatio();
        auto inDevice = [ratio](const QRect& r) {
            return QRect((QPointF(r.topLeft()) * ratio).toPoint(), (QSizeF(r.size()) * ratio).toSize());
        };
        // Counts amber pixels: red above 150, red minus blue above 90, and green above 80.
        // (230,150,40) counts; (230,60,40) fails on green.
        auto amber = [&image](const QRect& r) {
            int count = 0;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() > 150 && c.red() - c.blue() > 90 && c.green() > 80)
                        ++count;
                }
            }
            return count;
        };
        const QRect track = inDevice(s->track()->geometry());
        if (on) {
            // The left half of the track is the one the handle leaves uncovered when on. More than
            // half of its pixels must be amber, while the whole track of a switch that is off must
            // have none.
            const QRect onHalf(track.topLeft(), QSize(track.width() / 2, track.height()));
            QVERIFY(amber(onHalf) > onHalf.width() * onHalf.height() / 2);
        } else {
            QCOMPARE(amber(track), 0);
        }
        if (withIcon) {
            // The icon's rectangle is trimmed by 4 image pixels on each side. A grey spread above
            // 80 between its darkest and lightest pixels counts as a visible sign.
            const QImage icon = image.copy(inDevice(s->icon()->geometry()).adjusted(4, 4, -4, -4));
            int darkest = 255;
            int lightest = 0;
            for (int y = 0; y < icon.height(); ++y) {
                for (int x = 0; x < icon.width(); ++x) {
                    darkest = qMin(darkest, qGray(icon.pixel(x, y)));
                    lightest = qMax(lightest, qGray(icon.pixel(x, y)));
                }
            }
            QVERIFY2(lightest - darkest > 80, qPrintable(QStringLiteral("%1..%2").arg(darkest).arg(lightest)));
        }
    }

    void instrumentLabels_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("picture");
        // Each id loads ":/<id>.png"; "bass2" is the one id that reuses another id's picture.
        for (const char* id : {"banjo", "balalaika", "guitar", "ukulele", "mandolin", "piano", "bass"})
            QTest::newRow(id) << QString::fromLatin1(id) << QStringLiteral(":/%1.png").arg(QLatin1String(id));
        QTest::newRow("bass2") << "bass2" << ":/bass.png";
    }

    void instrumentLabels()
    {
        QFETCH(QString, id);
        QFETCH(QString, picture);
        applyStyleSheet();
        QFrame label;
        label.setObjectName(QStringLiteral("InstrumentLabel_") + id);
        label.setFixedSize(40, 105);
        // The frame is never shown. Its fixed 40x105 size matches the picture's size checked
        // below, so the comparison covers it exactly.
        label.ensurePolished();
        const QImage expected(picture);
        QCOMPARE(expected.size(), QSize(40, 105));
        QVERIFY(differenceOverOpaque(paintedAlone(&label), expected) <= 2);
    }

    // Every widget class and object name the sheet styles, in every state the
    // sheet distinguishes, draws without a style-sheet warning.
    void noStyleSheetWarnings_data()
    {
        QTest::addColumn<bool>("small");
        QTest::newRow("normal screen") << false;
        QTest::newRow("small screen") << true;
    }

    void noStyleSheetWarnings()
    {
        QFETCH(bool, small);
        ArpelioTest::ScreenSize screen(small);
        // The filter is cleared before the sheet is applied, so only warnings from this sheet and
        // this drawing count.
        ArpelioTest::WarningFilter::clear();
        applyStyleSheet();

        QDialog window;
        window.setObjectName(QStringLiteral("Dialog"));
        QVBoxLayout* column = new QVBoxLayout(&window);
        // Every "#word" in the template becomes an object name. The set merges repeated names, and
        // colour values written with '#' also match and just add widgets named after them.
        QRegularExpression id(QStringLiteral("#([A-Za-z_0-9]+)"));
        QSet<QString> names;
        auto it = id.globalMatch(styleSheetTemplate());
        while (it.hasNext())
            names.insert(it.next().captured(1));
        QVERIFY(names.contains(QStringLiteral("PlayButton")));
        int row = 0;
        QHBoxLayout* line = nullptr;
        for (const QString& name : qAsConst(names)) {
            // Six names to a line: a new line starts with names 0, 6, 12 and so on.
            if (row++ % 6 == 0) {
                line = new QHBoxLayout;
                column->addLayout(line);
            }
            QPushButton* button = new QPushButton(name);
            button->setObjectName(name);
            button->setCheckable(true);
            // row has already been incremented, so the first name's button is checked, the
            // second's is not, and so on alternately; both checked states are drawn.
            button->setChecked(row % 2);
            QFrame* frame = new QFrame;
            frame->setObjectName(name);
            frame->setMinimumSize(20, 20);
            QLabel* label = new QLabel(name);
            label->setObjectName(name);
            line->addWidget(button);
            line->addWidget(frame);
            line->addWidget(label);
        }
        QPushButton* withMenu = new QPushButton(QStringLiteral("Menu"));
        withMenu->setObjectName(QStringLiteral("PushButton"));
        // The menu covers the menu rules: a plain entry, a checked entry, a separator and a
        // disabled entry.
        QMenu* menu = new QMenu(withMenu);
        menu->addAction(QStringLiteral("Entry"));
        QAction* checkable = menu->addAction(QStringLiteral("Sound On"));
        checkable->setCheckable(true);
        checkable->setChecked(true);
        menu->addSeparator();
        menu->addAction(QStringLiteral("Disabled"))->setEnabled(false);
        withMenu->setMenu(menu);
        QTabBar* tabs = new QTabBar;
        // Twenty two-line tabs in at most 300 pixels draw the tab bar crowded.
        for (int i = 0; i < 20; ++i)
            tabs->addTab(QStringLiteral("C\nm7"));
        tabs->setMaximumWidth(300);
        QListWidget* list = new QListWidget;
        list->addItems({QStringLiteral("First"), QStringLiteral("Second")});
        list->setCurrentRow(1);
        QLineEdit* edit = new QLineEdit(QStringLiteral("Favorite"));
        edit->selectAll();
        QCheckBox* check = new QCheckBox(QStringLiteral("Sound On"));
        column->addWidget(withMenu);
        column->addWidget(tabs);
        column->addWidget(list);
        column->addWidget(edit);
        column->addWidget(check);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // grab paints the whole window now. The menu is popped up, given an active entry and
        // grabbed for the same reason, then hidden.
        window.grab();
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(checkable);
        menu->grab();
        menu->hide();

        // styleWarnings is called a second time only to build the failure message.
        QVERIFY2(styleWarnings().isEmpty(), qPrintable(styleWarnings().join(QLatin1Char('\n'))));
    }

    void screenFraction_data()
    {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("fraction");
        // The fraction is the desktop's smaller side divided by the divisor: 800 / 4 = 200, and
        // for 600x1024 it is 600 / 4 = 150.
        QTest::newRow("1280 x 800 by 4") << QSize(1280, 800) << 4 << 200;
        QTest::newRow("portrait") << QSize(600, 1024) << 4 << 150;
        // 799 / 4 = 199.75 is cut to 199, and with -4 integer division truncates toward zero,
        // giving -199.
        QTest::newRow("truncates") << QSize(1280, 799) << 4 << 199;
        QTest::newRow("negative divisor") << QSize(1280, 799) << -4 << -199;
    }

    void screenFraction()
    {
        QFETCH(QSize, desktop);
        QFETCH(int, divisor);
        QFETCH(int, fraction);
        QMWidgets::App::instance()->setDesktopSizeOverride(desktop);
        QCOMPARE(REDerur::screenFraction(divisor), fraction);
    }

    // Every named picture is in the program's bundles, with its double-size version.
    void namedPicturesResolve_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList paths = namedPictures();
        // A QVERIFY failing in a _data function fails the test, so an empty or unreadable list
        // cannot pass with no rows.
        QVERIFY(!paths.isEmpty());
        for (const QString& path : paths)
            QTest::newRow(qPrintable(path)) << path;
    }

    void namedPicturesResolve()
    {
        QFETCH(QString, path);
        applyStyleSheet();
        const QImage picture(path);
        QVERIFY2(!picture.isNull(), qPrintable(path));
        const QImage large(doubled(path));
        QVERIFY2(!large.isNull(), qPrintable(doubled(path)));
        // The double-size picture must be exactly twice as large on both axes: 48x48 needs 96x96.
        QCOMPARE(large.size(), picture.size() * 2);
    }

    void sheetPicturesAreListed()
    {
        const QStringList listed = namedPictures();
        // Only url() arguments that start with ":/" are collected. Each must be in the named list.
        QRegularExpression url(QStringLiteral("url\\((:/[^)]+)\\)"));
        int count = 0;
        auto it = url.globalMatch(styleSheetTemplate());
        while (it.hasNext()) {
            const QString path = it.next().captured(1);
            QVERIFY2(listed.contains(path), qPrintable(path));
            ++count;
        }
        // At least one match must exist, so a template with no resource urls cannot pass with
        // nothing checked.
        QVERIFY(count > 0);
    }
};

// The macro supplies main for the class, and the .moc include below provides the meta-object code
// that Q_OBJECT needs for a class declared in a .cpp file.
ARPELIO_TEST_MAIN(tst_StyleSheet)
#include "tst_StyleSheet.moc"
