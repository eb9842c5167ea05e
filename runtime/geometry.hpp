#pragma once

#include <glm/mat4x4.hpp>
#include <optional>

// Lengths are stage pixels: x to the right, y downwards, z away from the viewer. Angles are
// degrees.
namespace tobrinzel {

struct Point {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

[[nodiscard]] double distance(Point a, Point b);

struct Size {
  double width = 0;
  double height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  [[nodiscard]] constexpr bool contains(Point point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Size kStageSize{800, 480};

// Takes an object's own coordinates to its parent's. `a * b` applies b first.
using Transform = glm::dmat4;
inline const Transform kIdentity{1.0};

[[nodiscard]] Transform translation(Point by);
[[nodiscard]] Transform scaling(double x, double y);
[[nodiscard]] Transform scaling(double both);
// A positive angle swings the right edge towards the viewer.
[[nodiscard]] Transform turnAboutVertical(double degrees);
[[nodiscard]] Transform inverted(const Transform& transform);

// Where a point of a flat object is drawn.
[[nodiscard]] Point project(const Transform& transform, Point local);
// Which point of a flat object is drawn at `drawn`; none if the object is seen edge-on.
[[nodiscard]] std::optional<Point> unproject(const Transform& transform, Point drawn);

// Draws what lies deeper smaller and nearer to the centre; at depth 0 it changes nothing.
struct PerspectiveProjection {
  double fieldOfView;  // spanned by the stage's width
  Point projectionCentre;

  [[nodiscard]] Transform transform() const;
};

}  // namespace tobrinzel
