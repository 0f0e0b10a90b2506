/*
 * Positions child rectangles in a line or a grid by writing their anchors, positions and, in some
 * cases, sizes. Arranging goes depth first, so a nested group that grows to its content has its
 * new size before the group above measures it. Each layout works out the space its members use,
 * lets GrowTo resize the group, and only then computes the alignment offset, which depends on the
 * group's size.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vec2 ScreenSize() { return Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())); }

void ArrangeNested(Transform &t) {
	for (Transform *child : t.Children()) {
		if (child->Object().ActiveInHierarchy()) {
			ArrangeNested(*child);
		}
	}
	for (LayoutGroup *g : t.Object().GetComponents<LayoutGroup>()) {
		if (g->Enabled()) {
			g->Arrange();
		}
	}
}

} // namespace

void LayoutGroup::Arrange() {
	for (Transform *child : Object().GetTransform().Children()) {
		if (child->Object().ActiveInHierarchy()) {
			ArrangeNested(*child);
		}
	}
	ArrangeSelf();
}

// The outermost group arranges the whole tree below it once a frame.
void LayoutGroup::LateUpdate() {
	const Transform *parent = Object().GetTransform().Parent();
	if (!parent || !parent->Object().GetComponentInParent<LayoutGroup>()) {
		Arrange();
	}
}

std::vector<RectTransform *> LayoutGroup::Members() const {
	std::vector<RectTransform *> out;
	for (Transform *child : Object().GetTransform().Children()) {
		GameObject &o = child->Object();
		if (o.ActiveSelf() && !o.Destroyed()) {
			if (RectTransform *rt = o.GetComponent<RectTransform>()) {
				out.push_back(rt);
			}
		}
	}
	return out;
}

Vec2 LayoutGroup::InnerSize() const {
	const RectTransform *rt = Object().GetComponent<RectTransform>();
	const Vec2 size = rt ? rt->RectSize(ScreenSize()) : Vec2(0.0f);
	// Padding wider than the rectangle gives zero here, not a negative size.
	return glm::max(size - Vec2(padding.left + padding.right, padding.top + padding.bottom), Vec2(0.0f));
}

void LayoutGroup::Place(RectTransform &child, const Vec2 &at) const {
	const Vec2 size = child.sizeDelta;
	child.anchorMin = child.anchorMax = Vec2(0.0f, 1.0f);
	// Offsets run from the parent's top-left corner with y negated, because `at` counts downwards.
	// A 100x40 child with a centred pivot, padding of 10 and `at` zero lands at (60, -30).
	child.anchoredPosition = Vec2(padding.left + at.x + size.x * child.pivot.x, -(padding.top + at.y + size.y * (1.0f - child.pivot.y)));
}

Vec2 LayoutGroup::AlignOffset(const Vec2 &used) const {
	// Relies on the anchor values running in rows of three: 5 gives column 1 and row 0.5, so right
	// and middle.
	const int a = static_cast<int>(childAlignment);
	const float column = static_cast<float>(a % 3) * 0.5f;	// 0 left, 0.5 centre, 1 right
	const float row = static_cast<float>(a / 3) * 0.5f;		// 0 top, 0.5 middle, 1 bottom
	const Vec2 room = glm::max(InnerSize() - used, Vec2(0.0f));
	return Vec2(room.x * column, room.y * row);
}

void LayoutGroup::GrowTo(const Vec2 &used, bool alongX, bool alongY) {
	RectTransform *rt = Object().GetComponent<RectTransform>();
	if (!fitContent || !rt) {
		return;
	}
	const Vec2 want = used + Vec2(padding.left + padding.right, padding.top + padding.bottom);
	// Only what the anchors do not already stretch can follow the content.
	if (alongX && rt->anchorMin.x == rt->anchorMax.x) {
		rt->sizeDelta.x = want.x;
	}
	if (alongY && rt->anchorMin.y == rt->anchorMax.y) {
		rt->sizeDelta.y = want.y;
	}
}

void LinearLayout::ArrangeSelf() {
	const std::vector<RectTransform *> members = Members();
	const int along = horizontal ? 0 : 1;
	const int across = 1 - along;
	const float gap = spacing[along];
	if (stretchAcross) {
		const float full = InnerSize()[across];
		for (RectTransform *m : members) {
			m->sizeDelta[across] = full;
		}
	}
	Vec2 used(0.0f);
	for (RectTransform *m : members) {
		used[along] += m->sizeDelta[along];
		used[across] = std::max(used[across], m->sizeDelta[across]);
	}
	// Three members of 50 with a gap of 10 use 150 + 20 = 170. The max keeps the unsigned count
	// from wrapping below zero when there are no members.
	used[along] += gap * static_cast<float>(std::max<size_t>(members.size(), 1) - 1);
	GrowTo(used, true, true);
	const Vec2 start = AlignOffset(used);
	// Read again because GrowTo may have just changed the group's size.
	const Vec2 room = InnerSize();
	const int a = static_cast<int>(childAlignment);
	const float acrossShare = horizontal ? static_cast<float>(a / 3) * 0.5f : static_cast<float>(a % 3) * 0.5f;
	float cursor = start[along];
	for (RectTransform *m : members) {
		Vec2 at(0.0f);
		at[along] = cursor;
		// Each member is aligned by its own size; one larger than the room gets a negative offset
		// when centred and spills over both sides.
		at[across] = (room[across] - m->sizeDelta[across]) * acrossShare;
		Place(*m, at);
		cursor += m->sizeDelta[along] + gap;
	}
}

int GridLayout::ColumnCount() const {
	if (columns > 0) {
		return columns;
	}
	const float width = InnerSize().x;
	// The last column needs no gap after it, so one spacing is added to the width: 320 with cells
	// of 100 and spacing 10 gives 330 / 110 = 3. The result is at least 1, which ArrangeSelf needs
	// as it divides by it.
	return std::max(1, static_cast<int>(std::floor((width + spacing.x) / std::max(1.0f, cellSize.x + spacing.x))));
}

void GridLayout::ArrangeSelf() {
	const std::vector<RectTransform *> members = Members();
	const int cols = ColumnCount();
	const int count = static_cast<int>(members.size());
	// Rounds up: 7 members in 3 columns take 3 rows, and no members take none.
	const int rows = (count + cols - 1) / cols;
	// A part-filled single row is aligned by the cells it really has, so 2 members in 4 columns
	// count as two cells wide.
	const int usedCols = std::min(cols, std::max(count, 1));
	const Vec2 used(static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x,
					static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y);
	GrowTo(used, columns > 0, true);		// with a set column count the width follows too
	const Vec2 start = AlignOffset(used);
	for (int i = 0; i < count; ++i) {
		RectTransform &m = *members[static_cast<size_t>(i)];
		m.sizeDelta = cellSize;
		const int r = i / cols;
		const int c = i % cols;
		Place(m, start + Vec2(static_cast<float>(c) * (cellSize.x + spacing.x), static_cast<float>(r) * (cellSize.y + spacing.y)));
	}
}

} // namespace engine
