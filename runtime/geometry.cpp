/*
 * Builds the matrices that place flat objects and carries points through them both ways. A point
 * enters at depth 0 and leaves divided by w, which is where perspective takes effect.
 */
#include "runtime/geometry.hpp"

#include <cmath>
#include <glm/ext/matrix_transform.hpp>

namespace tobrinzel {

double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

Transform translation(Point by) {
  return glm::translate(Transform{1.0}, {by.x, by.y, 0.0});
}

Transform scaling(double x, double y) {
  return glm::scale(Transform{1.0}, {x, y, 1.0});
}

Transform scaling(double both) {
  return scaling(both, both);
}

Transform turnAboutVertical(double degrees) {
  return glm::rotate(Transform{1.0}, glm::radians(degrees), {0.0, 1.0, 0.0});
}

Transform inverted(const Transform& transform) {
  return glm::inverse(transform);
}

Point project(const Transform& transform, Point local) {
  const glm::dvec4 drawn = transform * glm::dvec4{local.x, local.y, 0.0, 1.0};
  return {drawn.x / drawn.w, drawn.y / drawn.w};
}

std::optional<Point> unproject(const Transform& transform, Point drawn) {
  // Between two planes, depth drops out on both sides and leaves a 3 x 3 matrix.
  const auto column = [&](int i) {
    return glm::dvec3{transform[i].x, transform[i].y, transform[i].w};
  };
  const glm::dmat3 planar{column(0), column(1), column(3)};
  if (glm::determinant(planar) == 0) return std::nullopt;
  // A drawn point fixes its source only up to a factor, so w is taken as 1 here and divided out
  // below.
  const glm::dvec3 local = glm::inverse(planar) * glm::dvec3{drawn.x, drawn.y, 1.0};
  return Point{local.x / local.z, local.y / local.z};
}

Transform PerspectiveProjection::transform() const {
  // A field of 90 degrees gives 400 / tan 45 = 400.
  const double focalLength = kStageSize.width / 2 / std::tan(glm::radians(fieldOfView) / 2);
  Transform result{1.0};
  // The column that depth multiplies. At a depth equal to the focal length w becomes 2, and a
  // point is drawn halfway to the centre.
  result[2] = glm::dvec4{projectionCentre.x, projectionCentre.y, focalLength, 1.0} / focalLength;
  return result;
}

}  // namespace tobrinzel
