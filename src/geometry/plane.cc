/*
 * Prints the equation of a plane, given either a normal and a point or three points. Both routes
 * end in the same form: a normal supplies the coefficients of x, y and z, and its dot product with
 * a known point of the plane supplies the right-hand side. The three-point route first builds its
 * normal from two edge vectors that share the first point.
 */
#include "console/console.h"
#include "geometry/geometry.h"
#include "precision/extended.h"

namespace {

// Reads the three numbers of a point or a direction, x, y and z.
bool read_triple(double (&v)[3]) {
  for (double& x : v) {
    if (!console::read_double(x)) return false;
  }
  return true;
}

// a x + b y + c z, summed from left to right.
double dot(const double (&a)[3], const double (&b)[3]) {
  return static_cast<double>(static_cast<extended>(a[0]) * b[0] + static_cast<extended>(a[1]) * b[1] +
                             static_cast<extended>(a[2]) * b[2]);
}

// "(A)x+(B)y+(C)z=D".
void write_equation(const double (&normal)[3], double d) {
  console::write("(");
  console::write_double(normal[0]);
  console::write(")x+(");
  console::write_double(normal[1]);
  console::write(")y+(");
  console::write_double(normal[2]);
  console::write(")z=");
  console::write_double(d);
  console::end_line();
}

void normal_and_point() {
  double normal[3];
  double point[3];
  console::write_line("Give direction ratio of normal of the plane:");
  if (!read_triple(normal)) return;
  console::write_line("Give points(x,y,z) in the form of (p1,p2,p3) through which plane is passing.");
  if (!read_triple(point)) return;
  // Every point of the plane has the same dot product with the normal. Normal (1,2,3) through
  // (1,1,1) gives the constant 6.
  write_equation(normal, dot(normal, point));
}

void three_points() {
  double p[3];
  double q[3];
  double r[3];
  console::write_line("Enter first point(x,y,z)");
  if (!read_triple(p)) return;
  console::write_line("Enter second point(x,y,z)");
  if (!read_triple(q)) return;
  console::write_line("Enter third point(x,y,z)");
  if (!read_triple(r)) return;
  double u[3];
  double v[3];
  for (int i = 0; i < 3; ++i) {
    // Both edges start at p, so they lie in the plane and their cross product is perpendicular to
    // it. Points (1,0,0), (0,1,0), (0,0,1) give u = (-1,1,0), v = (-1,0,1), normal (1,1,1) and
    // constant 1.
    u[i] = static_cast<double>(static_cast<extended>(q[i]) - p[i]);
    v[i] = static_cast<double>(static_cast<extended>(r[i]) - p[i]);
  }
  // The normal is u x v; the constant is taken at the third point.
  const double normal[3] = {
      static_cast<double>(static_cast<extended>(u[1]) * v[2] - static_cast<extended>(u[2]) * v[1]),
      static_cast<double>(static_cast<extended>(u[2]) * v[0] - static_cast<extended>(u[0]) * v[2]),
      static_cast<double>(static_cast<extended>(u[0]) * v[1] - static_cast<extended>(u[1]) * v[0]),
  };
  write_equation(normal, dot(normal, r));
}

}  // namespace

void equation_of_plane() {
  console::write_line("In which form do you want to take out the eqn.");
  console::write_line("1. A normal and a point is given.");
  console::write_line("2. three points are given.");
  int choice;
  if (!console::read_int(choice)) return;
  console::clear();
  if (choice == 1) {
    normal_and_point();
  } else if (choice == 2) {
    three_points();
  }
}
