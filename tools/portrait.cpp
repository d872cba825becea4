/*
 * Composes the spy portrait by calling the part-drawing functions from back to front. A first pass
 * paints room, figure and desk; a copy of that result feeds the magnifier in a second pass, which
 * then adds gloves and light. Grain goes over the whole picture at the end.
 */
#include "portrait.h"

#include "blackboard.h"
#include "coil.h"
#include "desk.h"
#include "ink.h"
#include "magnifier.h"
#include "portraitlayout.h"
#include "room.h"
#include "spy.h"
#include "spyhead.h"
#include "voltmeter.h"

namespace zkdraw {

namespace {

constexpr qreal kLensZoom = 1.8;
constexpr int kGrainAmplitude = 3;
constexpr quint32 kGrainSeed = 77;

void drawBackground(QPainter& p)
{
    drawWall(p);
    drawWallSocket(p);
    drawBlackboard(p);
    drawBoardWriting(p);
    drawChalkTray(p);
}

// Order decides what covers what: the collar's back goes behind the face, its front over the jaw,
// and the hat over all of them.
void drawSpy(QPainter& p)
{
    drawFigureShadow(p);
    drawCoat(p);
    drawShirtAndTie(p);
    drawLapels(p);
    drawCoatDetails(p);
    drawCollarBack(p);
    drawFace(p);
    drawPencilBehindEar(p);
    drawEars(p);
    drawMoustache(p);
    drawNose(p);
    drawGlasses(p);
    drawEyebrows(p);
    drawCollarFront(p);
    drawHat(p);
}

void drawDeskScene(QPainter& p)
{
    drawDesk(p);
    drawSecretFolder(p);
    drawSleeves(p);
    drawCoil(p);
    drawVoltmeter(p);
    drawWires(p);
}

void drawLampLight(QPainter& p)
{
    // Warm light from the upper left, falling off towards the lower right.
    p.fillRect(QRectF(0, 0, layout::kWidth, layout::kHeight),
        radialGradient({ 40, 20 }, 520,
            { { 0, QColor(255, 236, 190, 30) }, { 0.6, QColor(0, 0, 0, 0) }, { 1, QColor(20, 10, 30, 70) } }));
}

} // namespace

QImage drawSpyPortrait()
{
    QImage image(layout::kWidth, layout::kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawBackground(p);
        drawSpy(p);
        drawDeskScene(p);
    }
    // Taken after the first painter has closed and before the glass is drawn, so the lens enlarges
    // finished pixels and not itself.
    const QImage beforeLens = image.copy();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawMagnifier(p, beforeLens, layout::kLensCentre, layout::kLensRadius, kLensZoom, layout::kLensHandleEnd);
        drawGloves(p);
        drawLampLight(p);
    }
    // Added last so the lens does not enlarge the grain.
    addGrain(image, image.rect(), kGrainAmplitude, kGrainSeed);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace zkdraw
