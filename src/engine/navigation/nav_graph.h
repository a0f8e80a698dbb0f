#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/shapes.h"

namespace anvil {

/// Path costs and penalties are counted in millimetres of way.
inline constexpr float NAV_UNITS_PER_METRE = 1000;

/// One convex piece of walkable ground: a triangle of a mesh, or a cell of a grid. Its graph owns it, and it stays
/// where it is until the graph is scanned again.
class NavNode {
public:
    static constexpr int MAX_VERTICES = 4;
    static constexpr int TAG_COUNT = 32;

    /// Takes the corners in order, either way round.
    explicit NavNode(std::span<const Vector3> corners);

    /// Added to the cost of every path through the node.
    std::uint32_t penalty = 0;
    /// Below `TAG_COUNT`. Each seeker has its own price for each tag.
    std::uint8_t tag = 0;

    Vector3 Position() const { return centre; }
    int VertexCount() const { return vertexCount; }
    /// Clockwise, seen from above. Edge i runs from vertex i to vertex i + 1; the index wraps round once.
    Vector3 Vertex(int index) const { return vertices[index < vertexCount ? index : index - vertexCount]; }
    /// No other node lies beyond that edge.
    bool IsBorder(int edge) const { return !(openEdges >> edge & 1); }

    /// The point of the node that is nearest as seen from above.
    Vector3 ClosestPoint(Vector3 point) const;

private:
    friend class NavGraph;

    float GroundArea() const;

    std::array<Vector3, MAX_VERTICES> vertices;
    Vector3 centre;
    int firstLink = 0;
    int linkCount = 0;
    int island = 0;
    std::uint8_t vertexCount = 0;
    std::uint8_t openEdges = 0;
};

/// The opening from one node into another. Left and right are those of somebody who walks through it.
struct NavLink {
    int from = 0;
    int to = 0;
    Vector3 left;
    Vector3 right;
    int edge = 0;  ///< Of the node it leaves.
};

/// What a scan of the level finds: nodes, and the links between them in both directions.
struct NavScan {
    std::vector<NavNode> nodes;
    std::vector<NavLink> links;

    /// Adds the opening between `a` and `b`, which lie on an edge of the node `from`.
    void Link(int from, int to, Vector3 a, Vector3 b);
};

/// Walkable ground as linked nodes. The kinds of graph differ only in how they scan the level.
class NavGraph {
public:
    /// Points farther than this from the graph have no nearest node.
    static constexpr float MAX_NEAREST_DISTANCE = 100;

    virtual ~NavGraph() = default;

    /// Only what lies inside this box is scanned.
    Bounds forcedBounds;
    /// The layers whose static colliders are ground and obstacles.
    int collisionMask = 1;

    virtual NavScan Scan() const = 0;
    /// Replaces the nodes. Islands much smaller than the largest (roofs, the insides of houses) are dropped.
    void Install(const NavScan& scan);

    int CountNodes() const { return static_cast<int>(nodes.size()); }
    NavNode& Node(int index) { return nodes[index]; }
    const NavNode& Node(int index) const { return nodes[index]; }
    int IndexOf(const NavNode& node) const { return static_cast<int>(&node - nodes.data()); }
    std::span<const NavLink> Links(const NavNode& node) const {
        return std::span(links).subspan(node.firstLink, node.linkCount);
    }
    /// Until `visit` answers false.
    void VisitNodes(const std::function<bool(NavNode&)>& visit);
    static bool AreConnected(const NavNode& a, const NavNode& b) { return a.island == b.island; }

    const NavNode* NearestNode(Vector3 point) const;
    NavNode* NearestNode(Vector3 point);
    /// The nearest point of the graph's border within `range`, as seen from above.
    std::optional<Vector3> NearestBorder(Vector3 point, float range) const;
    /// Whether the straight way between two points of the graph stays on it, and on nodes that `accept` allows.
    bool IsStraightWay(Vector3 from, Vector3 to, const std::function<bool(const NavNode&)>& accept = {}) const;
    /// How far from the border one can stay when passing through one of the graph's links, up to `MAX_CLEARANCE`.
    /// Measured for every link when the nodes are installed, so that no search pays for it.
    float Clearance(const NavLink& link) const { return clearances[&link - links.data()]; }
    static constexpr float MAX_CLEARANCE = 4;

private:
    struct CellRange {
        int firstX, firstZ, lastX, lastZ;
    };
    struct BorderEdge {
        Vector3 start, end;
    };

    void Assign(NavScan scan);
    /// Numbers the islands, and answers the area of each.
    std::vector<float> FindIslands();
    void BuildLookup();
    float MeasureClearance(const NavLink& link) const;
    void MeasureClearances();
    CellRange CellsOf(const Bounds& box) const;
    /// A node may be visited more than once.
    template <class Visit>
    void VisitNear(Vector3 point, float range, Visit visit) const;

    std::vector<NavNode> nodes;
    std::vector<NavLink> links;
    /// For each link.
    std::vector<float> clearances;

    /// The nodes that touch each square of a coarse grid.
    std::vector<std::vector<int>> lookup;
    /// The border edges of those nodes, square by square in the same order: square i has those from
    /// `firstBorder[i]` to `firstBorder[i + 1]`.
    std::vector<BorderEdge> borders;
    std::vector<int> firstBorder;
    Vector3 lookupOrigin;
    int lookupWidth = 0;
    int lookupDepth = 0;
};

}  // namespace anvil
