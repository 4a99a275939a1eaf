// The raster library with any parameters, the ends of the int range above
// all: pictures of every depth and channel type take pixels, lines, rectangles,
// circles, ellipses, flood fills and intensity shifts, and the picture effects
// take any brightness, contrast, rectangle and position. Nothing may overflow
// or leave the picture (the sanitizers see to that), and a fill ends.
#include "FuzzInput.h"

#include "MGraphX/ImageEffects.h"
#include "MGraphX/ImageProcess.h"
#include "MGraphX/ImageProcessDouble.h"
#include "MGraphX/ImageProcessFloat.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <climits>

using ArpelioFuzz::FuzzInput;

namespace {

// Kept for the whole run: QImage painting and the QFont in effects need a GUI application, and the
// offscreen platform lets it start without a display.
QGuiApplication* s_app = nullptr;

// A number that is often one of the ends of the int range or near them.
int anyNumber(FuzzInput& input)
{
    // The low three bits pick the case and the high five (0..31) give an offset. For example,
    // choice 26 gives case 2 and INT_MIN + 3; case 4 spans -16..15, and cases 5–7 read a fresh
    // int.
    const uint8_t choice = input.take<uint8_t>();
    switch (choice % 8) {
    case 0:
        return INT_MIN;
    case 1:
        return INT_MAX;
    case 2:
        return INT_MIN + int(choice / 8);
    case 3:
        return INT_MAX - int(choice / 8);
    case 4:
        return int(choice / 8) - 16;
    default:
        return input.take<int>();
    }
}

// The circle and ellipse walks take a step per unit of radius: any centre,
// but radii a picture can show.
int radius(FuzzInput& input)
{
    // C++ remainder keeps the sign, so radii range from -2047 to 2047, negative ones included.
    return int(input.take<int16_t>() % 2048);
}

// Image is any class with these drawing methods: here ImageProcess, ImageProcessFloat and
// ImageProcessDouble.
template <typename Image>
void drawOn(Image& image, FuzzInput& input)
{
    // At most 24 operations per picture, ending early when the input is used up.
    for (int step = 0; step < 24 && !input.atEnd(); ++step) {
        // Ops 13–15 fall to default and only use up a and b.
        const int op = input.take<uint8_t>() % 16;
        // a and b are taken before the op's own arguments, so every op, even a no-op, uses them
        // up.
        const int a = anyNumber(input);
        const int b = anyNumber(input);
        switch (op) {
        case 0:
            image.setPixel(a, b, anyNumber(input));
            break;
        case 1:
            image.getPixel(a, b);
            break;
        case 2: {
            const int c = anyNumber(input);
            // c is taken into a variable first because the evaluation order of call arguments is
            // unspecified; this keeps the mapping from input bytes to arguments fixed across
            // compilers.
            image.drawLine(a, b, c, anyNumber(input), anyNumber(input));
            break;
        }
        case 3:
            image.drawHLine(a, b, anyNumber(input), anyNumber(input));
            break;
        case 4:
            image.drawVLine(a, b, anyNumber(input), anyNumber(input));
            break;
        case 5: {
            const int c = anyNumber(input);
            image.drawRect(a, b, c, anyNumber(input), anyNumber(input));
            break;
        }
        case 6: {
            const int c = anyNumber(input);
            image.fillRect(a, b, c, anyNumber(input), anyNumber(input));
            break;
        }
        case 7:
            image.drawCircle(a, b, radius(input), anyNumber(input));
            break;
        case 8:
            image.fillCircle(a, b, radius(input), anyNumber(input));
            break;
        case 9: {
            // rx is taken first for the same reason, so the first radius is always horizontal.
            const int rx = radius(input);
            image.drawEllipse(a, b, rx, radius(input), anyNumber(input));
            break;
        }
        case 10: {
            const int rx = radius(input);
            image.fillEllipse(a, b, rx, radius(input), anyNumber(input));
            break;
        }
        case 11:
            image.floodFill(a, b, anyNumber(input));
            break;
        case 12:
            image.floodFillSpan(a, b, anyNumber(input), anyNumber(input), anyNumber(input), anyNumber(input));
            break;
        default:
            break;
        }
    }
}

// Only the byte image gets these intensity operations; the pixel read at (0, 0) then runs even on
// a width or height of 0.
void drawBytes(MGraphX::ImageProcess& image, FuzzInput& input)
{
    drawOn(image, input);
    switch (input.take<uint8_t>() % 4) {
    case 0:
        image.shiftIntensity(anyNumber(input));
        break;
    case 1:
        image.shiftPaletteIntensity(anyNumber(input));
        break;
    case 2:
        image.threshold(anyNumber(input));
        break;
    default:
        break;
    }
    image.getPixel(0, 0);
}

void effects(FuzzInput& input)
{
    // Sizes from 1 to 24, so the effects never get an empty picture.
    QImage picture(1 + input.take<uint8_t>() % 24, 1 + input.take<uint8_t>() % 24, QImage::Format_ARGB32);
    picture.fill(QColor::fromRgba(input.take<uint32_t>()));
    const int brightness = anyNumber(input);
    const QImage bright = MGraphX::brightnessContrastImage(picture, brightness, anyNumber(input));
    FUZZ_CHECK(bright.size() == picture.size());
    const int left = anyNumber(input);
    const int top = anyNumber(input);
    const int right = anyNumber(input);
    // Built from corners: QRect's own size arithmetic would overflow first.
    const QRect rect(QPoint(left, top), QPoint(right, anyNumber(input)));
    const QImage blurred = MGraphX::blurredImage(picture, rect, anyNumber(input), input.take<uint8_t>() & 1);
    FUZZ_CHECK(blurred.size() == picture.size());
    // Recolours a 1..24-pixel picture whose colours come from the input.
    MGraphX::recolorImage(picture, QColor::fromRgb(input.take<uint32_t>()), QColor::fromRgb(input.take<uint32_t>()));
    // canvas is declared before painter, so painter is destroyed, and ends painting, before the
    // canvas goes.
    QImage canvas(16, 16, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    const int x = anyNumber(input);
    // Up to 16 input bytes decoded as UTF-8, so malformed sequences reach the bubble too.
    MGraphX::drawTextBubble(&painter, QPoint(x, anyNumber(input)), QString::fromUtf8(input.takeBytes().left(16)),
                            QFont(), Qt::blue, input.take<uint8_t>() & 1, 1.0f);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    s_app = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    // kind % 4 picks the class. bits is signed, so negative depths reach the constructors, and
    // width and height run 0..32, zero included.
    const uint8_t kind = input.take<uint8_t>();
    const signed char bits = input.take<signed char>();
    const int width = input.take<uint8_t>() % 33;
    const int height = input.take<uint8_t>() % 33;
    const int fill = anyNumber(input);
    // Case 3 ignores bits, width, height and fill, which were already taken.
    switch (kind % 4) {
    case 0: {
        MGraphX::ImageProcess image(bits, width, height, fill);
        drawBytes(image, input);
        break;
    }
    case 1: {
        MGraphX::ImageProcessFloat image(bits, width, height, fill);
        drawOn(image, input);
        break;
    }
    case 2: {
        MGraphX::ImageProcessDouble image(bits, width, height, fill);
        drawOn(image, input);
        break;
    }
    default:
        effects(input);
        break;
    }
    return 0;
}
