// A sketch, not used by the game: what a solver written for the drops alone could cost, stepped on
// the same layout as the other worlds so its time and its pile can be set beside theirs. It answers
// whether the route past Box2D 2.4's floor is worth building, before anyone builds it.
//
// Drops of one radius in the glass, nothing else: each substep moves them under gravity, finds the
// touching pairs through a grid of cells one diameter wide (a counting sort, rebuilt every substep),
// pushes each overlapping pair apart and every drop out of the walls a few times over (positions
// corrected in place, so a correction passes up a column within one sweep), and takes the velocity
// from how far each drop moved; friction between drops takes back some of their sliding. No bounce,
// no friction on the walls, no coupling to other bodies, no events: a solver for the game would add
// those, so read its time as a floor, not a promise.
//
// Below about 8 substeps the pile boils: a pair pushed apart within a substep leaves with the push
// as its speed, and in a deep pile the pushes no longer die down (capping that speed instead lets
// drops pass through each other). So it is weighed at 8 and 12.
#include "DropSketchWorld.h"

#include <algorithm>
#include <cmath>

namespace bench {
namespace {

constexpr float STEP_SECONDS = 0.02f;
constexpr float GRAVITY = -9.81f;

float SquaredLength(engine::Vec2 d) {
    return d.x * d.x + d.y * d.y;
}

class DropSketchWorld final : public PileWorld {
public:
    DropSketchWorld(const DropLayout& layout, int substeps, int iterations)
        : _x(layout.Positions()),
          _v(_x.size()),
          _before(_x.size()),
          _radius(layout.material.radius),
          _friction(layout.material.friction),
          _substeps(std::max(substeps, 1)),
          _iterations(std::max(iterations, 1)) {
        _cell = 2 * _radius;
        _columns = static_cast<int>(std::ceil(2 * GlassShape::INNER_HALF_WIDTH / _cell));
        _rows = static_cast<int>(std::ceil(GlassShape::INNER_HEIGHT / _cell)) + 1;
        _start.resize(static_cast<std::size_t>(_columns) * _rows + 1);
        _cellOf.resize(_x.size());
        _order.resize(_x.size());
    }

    void Step() override {
        const float h = STEP_SECONDS / static_cast<float>(_substeps);
        for (int s = 0; s < _substeps; ++s) Substep(h);
    }
    int AwakeBodies() const override { return static_cast<int>(_x.size()); }
    int ContactCount() const override { return static_cast<int>(_pairs.size()); }
    std::vector<engine::Vec2> DropPositions() const override { return _x; }

private:
    void Substep(float h) {
        for (std::size_t i = 0; i < _x.size(); ++i) {
            _v[i].y += GRAVITY * h;
            _before[i] = _x[i];
            _x[i] += _v[i] * h;
        }
        SortIntoCells();
        FindPairs();
        for (int k = 0; k < _iterations; ++k) {
            for (auto [a, b] : _pairs) Separate(a, b);
            for (engine::Vec2& p : _x) KeepInside(p);
        }
        const float inverse = 1 / h;
        for (std::size_t i = 0; i < _x.size(); ++i) _v[i] = (_x[i] - _before[i]) * inverse;
    }

    int CellOf(engine::Vec2 p) const {
        int cx = std::clamp(static_cast<int>((p.x + GlassShape::INNER_HALF_WIDTH) / _cell), 0, _columns - 1);
        int cy = std::clamp(static_cast<int>(p.y / _cell), 0, _rows - 1);
        return cy * _columns + cx;
    }

    void SortIntoCells() {
        std::fill(_start.begin(), _start.end(), 0);
        for (std::size_t i = 0; i < _x.size(); ++i)
            ++_start[static_cast<std::size_t>(_cellOf[i] = CellOf(_x[i])) + 1];
        for (std::size_t c = 1; c < _start.size(); ++c) _start[c] += _start[c - 1];
        _next.assign(_start.begin(), _start.end() - 1);
        for (std::size_t i = 0; i < _x.size(); ++i)
            _order[static_cast<std::size_t>(_next[static_cast<std::size_t>(_cellOf[i])]++)] =
                static_cast<int>(i);
    }

    // Every pair closer than a diameter, each once, from the cells around each drop.
    void FindPairs() {
        _pairs.clear();
        const float reach = 4 * _radius * _radius;
        for (int i = 0; i < static_cast<int>(_x.size()); ++i) {
            int cell = _cellOf[static_cast<std::size_t>(i)], cx = cell % _columns, cy = cell / _columns;
            for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, _rows - 1); ++y)
                for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, _columns - 1); ++x) {
                    int c = y * _columns + x;
                    for (int k = _start[static_cast<std::size_t>(c)];
                         k < _start[static_cast<std::size_t>(c) + 1]; ++k) {
                        int j = _order[static_cast<std::size_t>(k)];
                        if (j > i && SquaredLength(_x[static_cast<std::size_t>(j)] -
                                                   _x[static_cast<std::size_t>(i)]) < reach)
                            _pairs.push_back({i, j});
                    }
                }
        }
    }

    void Separate(int a, int b) {
        engine::Vec2 d = _x[static_cast<std::size_t>(b)] - _x[static_cast<std::size_t>(a)];
        float distance = d.Length(), overlap = 2 * _radius - distance;
        if (overlap <= 0 || distance <= 1e-6f) return;
        engine::Vec2 normal = d * (1 / distance), push = normal * (0.5f * overlap);
        // Friction as positions: the pair's sliding along each other this substep is taken back
        // by up to the friction coefficient times the overlap.
        engine::Vec2 slide = (_x[static_cast<std::size_t>(a)] - _before[static_cast<std::size_t>(a)]) -
                             (_x[static_cast<std::size_t>(b)] - _before[static_cast<std::size_t>(b)]);
        slide -= normal * (slide.x * normal.x + slide.y * normal.y);
        float length = slide.Length(), limit = _friction * overlap;
        if (length > limit && length > 0) slide = slide * (limit / length);
        push += slide * 0.5f;
        _x[static_cast<std::size_t>(a)] -= push;
        _x[static_cast<std::size_t>(b)] += push;
    }

    void KeepInside(engine::Vec2& p) const {
        p.x =
            std::clamp(p.x, -GlassShape::INNER_HALF_WIDTH + _radius, GlassShape::INNER_HALF_WIDTH - _radius);
        p.y = std::max(p.y, _radius);
    }

    std::vector<engine::Vec2> _x, _v, _before;
    std::vector<std::pair<int, int>> _pairs;
    // The grid: each cell's first place in _order (and scratch for filling it), each drop's cell,
    // the drops sorted by cell.
    std::vector<int> _start, _next, _cellOf, _order;
    float _radius, _friction, _cell = 1;
    int _columns = 1, _rows = 1;
    int _substeps, _iterations;
};

}  // namespace

std::unique_ptr<PileWorld> MakeDropSketchWorld(const DropLayout& layout, int substeps, int iterations) {
    return std::make_unique<DropSketchWorld>(layout, substeps, iterations);
}

}  // namespace bench
