#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace engine {

// A strip mesh of tyre marks (or furrows) laid on the ground. Each mark point becomes a quad
// joined to the point it continues from; the oldest marks give way once `maxMarks` is
// reached. The mesh is kept as vertex, opacity and triangle lists for the renderer to draw.
class SkidMarks : public Behaviour {
public:
    float markWidth = 0.3f;
    int maxMarks = 1024;
    // Lifts marks off the ground so they do not flicker into it.
    float groundOffset = 0.02f;

    // Adds a mark point at `position` on a surface facing `normal`, with `opacity` 0 .. 1,
    // continuing the strip from point `lastIndex` (-1 starts a new strip). Returns the new
    // point's index, for the next call; -1 when the input is not finite.
    int AddSkidMark(Vector3 position, Vector3 normal, float opacity, int lastIndex);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<float>& opacities() const { return opacities_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int markCount() const { return static_cast<int>(points_.size()); }
    void Clear();

private:
    struct Point {
        Vector3 position, normal, side;
        float opacity;
        int previous;  // the point it continues, -1 for none
    };
    void Rebuild();

    std::vector<Point> points_;  // a ring of at most maxMarks
    int next_ = 0;
    std::vector<Vector3> vertices_;
    std::vector<float> opacities_;
    std::vector<int> triangles_;
};

}  // namespace engine
