#pragma once

#include <QPainter>
#include <QPainterPath>

namespace zkdraw {

// The spy from the neck down: trench coat with the collar turned up.
QPainterPath spySilhouette();
void drawFigureShadow(QPainter& p);
void drawCoat(QPainter& p);
void drawShirtAndTie(QPainter& p);
void drawLapels(QPainter& p);
void drawCoatDetails(QPainter& p);
void drawCollarBack(QPainter& p);
void drawCollarFront(QPainter& p);
void drawSleeves(QPainter& p);
void drawGloves(QPainter& p);

} // namespace zkdraw
