#pragma once
#include <functional>
#include <vector>

#include "canvas.h"

// Smooth shapes through given points (Catmull-Rom splines drawn as cubic curves) and ribbons: filled
// strokes whose width changes along their length, for lines drawn as with a brush.
namespace artgen {

// A closed smooth outline through every point, in order.
Path smoothShape(const std::vector<Vec2>& points, float tension = 1.0f);
// An open smooth curve through every point, for stroking.
Path smoothLine(const std::vector<Vec2>& points, float tension = 1.0f);
// Points along the open smooth curve through points, about step pixels apart.
std::vector<Vec2> sampleSmooth(const std::vector<Vec2>& points, float step = 0.75f, float tension = 1.0f);

// A closed outline around the smooth curve through spine whose half width at t (0 at the first point,
// 1 at the last, by length) is halfWidth(t).
Path ribbon(const std::vector<Vec2>& spine, const std::function<float(float)>& halfWidth);
// A ribbon that swells from w0 at its start to wMid at its middle and back to w1 (half widths).
Path taperedStroke(const std::vector<Vec2>& spine, float w0, float wMid, float w1);

// A stroke of even width along every contour of a path, with flat ends; closed contours give a ring.
// Meant for smooth, finely flattened curves (joins are not rounded).
Path lineStroke(const Path& path, float width);

// The right half of a symmetric outline, listed from the top point on the axis (x = axis) to the
// bottom point on the axis, completed by its mirror image: the points of the whole loop.
std::vector<Vec2> mirrorLoop(const std::vector<Vec2>& rightHalf, float axis = 0.0f);
// Points with x mirrored about the axis.
std::vector<Vec2> mirrored(const std::vector<Vec2>& points, float axis = 0.0f);

}  // namespace artgen
