/*
 * Holds the title and caption of each introduction slide in English, German and Russian as UTF-8
 * literals. It returns them as QStrings chosen by language code and slide index. Any language
 * other than "de" or "ru" gets English, and an out-of-range index is clamped to the nearest slide.
 */
#include "SlideTexts.h"

namespace {

// Both fields point at static literals, so nothing is owned or freed.
struct Text
{
    const char* title;
    const char* caption;
};

// Entry i is the text of slide i: 0 is the chooser, 1 root and quality, and so on, matching the
// order of SlideScenes::picture.
const Text kEnglish[SlideTexts::slideCount] = {
    {"Choose an instrument",
     "Press the instruments button at the top of the window and pick banjo, balalaika, piano, ukulele, guitar, bass "
     "or mandolin."},
    {"Root and quality", "Click a root and then a quality: the chord is shown at once."},
    {"Chord diagram",
     "The diagram shows where the fingers go: the strings with the nut at the left, or the keys of the piano."},
    {"Tablature and photo",
     "The tablature gives the fret of every string; for the banjo and the balalaika a photo shows the fingering."},
    {"Play the chord", "Press the play button to hear the chord: all strings sound together."},
    {"The transposer",
     "The row at the bottom keeps your chords: + adds the current chord, a click on a tab shows it and, with Sound On, "
     "plays it."},
    {"Transpose the row", "Shift the whole row up or down by semitones with the Transpose menu."},
    {"Favorites", "Save the row under a name in the Favorites menu and load it again whenever you like."},
};

// These entries come in the same slide order as the English table.
const Text kGerman[SlideTexts::slideCount] = {
    {"Instrument wählen",
     "Klicken Sie oben im Fenster auf die Instrumententaste und wählen Sie Banjo, Balalaika, Klavier, Ukulele, "
     "Gitarre, Bass oder Mandoline."},
    {"Grundton und Akkordart", "Klicken Sie einen Grundton und dann eine Akkordart an: Der Akkord erscheint sofort."},
    {"Akkorddiagramm",
     "Das Diagramm zeigt, wohin die Finger gehören: die Saiten mit dem Sattel links oder die Tasten des Klaviers."},
    {"Tabulatur und Foto",
     "Die Tabulatur nennt für jede Saite den Bund; bei Banjo und Balalaika zeigt ein Foto den Griff."},
    {"Akkord anhören",
     "Klicken Sie auf die Wiedergabetaste, um den Akkord zu hören: Alle Saiten erklingen zugleich."},
    {"Die Akkordreihe",
     "Die Reihe unten sammelt Ihre Akkorde: + fügt den aktuellen Akkord hinzu, ein Klick auf einen Reiter zeigt ihn "
     "und spielt ihn bei eingeschaltetem Ton."},
    {"Reihe transponieren",
     "Verschieben Sie die ganze Reihe über das Transpositionsmenü um Halbtöne nach oben oder unten."},
    {"Favoriten",
     "Speichern Sie die Reihe im Favoritenmenü unter einem Namen und laden Sie sie jederzeit wieder."},
};

// These entries also follow the English slide order.
const Text kRussian[SlideTexts::slideCount] = {
    {"Выбор инструмента",
     "Нажмите кнопку инструментов вверху окна и выберите банджо, балалайку, фортепиано, укулеле, гитару, бас или "
     "мандолину."},
    {"Тоника и тип аккорда", "Нажмите тонику, а затем тип аккорда — аккорд сразу появится на экране."},
    {"Схема аккорда",
     "Схема показывает, куда ставить пальцы: струны с порожком слева или клавиши фортепиано."},
    {"Табулатура и фото",
     "Табулатура указывает лад для каждой струны, а для банджо и балалайки фотография показывает аппликатуру."},
    {"Послушайте аккорд",
     "Нажмите кнопку воспроизведения, чтобы услышать аккорд: все струны звучат одновременно."},
    {"Ряд аккордов",
     "Ряд внизу хранит ваши аккорды: «+» добавляет текущий аккорд, щелчок по вкладке показывает его, а при "
     "включённом звуке и проигрывает."},
    {"Транспонирование ряда", "Сдвиньте весь ряд вверх или вниз на полутоны через меню транспонирования."},
    {"Избранное",
     "Сохраните ряд под своим названием в меню избранного и загружайте его, когда захотите."},
};

const Text& text(const QString& language, int slide)
{
    // The comparison is exact, so codes such as "de_DE" or "DE" fall through to English.
    const Text* texts = language == QLatin1String("de") ? kGerman : language == QLatin1String("ru") ? kRussian : kEnglish;
    // For example, slide -1 gives slide 0, and a slide past the end gives the last one.
    return texts[qBound(0, slide, SlideTexts::slideCount - 1)];
}

} // namespace

QString SlideTexts::title(const QString& language, int slide)
{
    // The literals hold non-ASCII letters, so their bytes are read as UTF-8. Each call builds a
    // new QString.
    return QString::fromUtf8(text(language, slide).title);
}

QString SlideTexts::caption(const QString& language, int slide)
{
    // Picks the entry the same way as title and decodes its caption as UTF-8.
    return QString::fromUtf8(text(language, slide).caption);
}
