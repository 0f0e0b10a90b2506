#pragma once
// Layout groups place their active children one after another, so a screen names its parts in
// order instead of giving each a position:
//   RowLayout     left to right;   ColumnLayout  top to bottom;   GridLayout  cells in rows.
// Children keep their own size (sizeDelta), unless the group stretches them across (a column of
// buttons as wide as the column). Hidden children take no room. With fitContent the group grows
// or shrinks along its direction to hold them all (the content of a scroll view).
//
// A group arranges at creation, when shown and after every frame's steps; Arrange does it at once
// (nested groups first, so a group sees its children's final sizes).

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

#include <vector>

namespace engine {

class RectTransform;

struct Padding {
	float				left = 0.0f;
	float				right = 0.0f;
	float				top = 0.0f;
	float				bottom = 0.0f;

	static Padding		All(float p) { return Padding{ p, p, p, p }; }
};

class LayoutGroup : public Component {
public:
	Padding				padding;
	Vec2				spacing = Vec2(0.0f);
	TextAnchor			childAlignment = TextAnchor::UpperCenter;
	bool				fitContent = false;

	// Arranges this group and every group inside it, for the current screen.
	void				Arrange();

protected:
	void				OnEnable() override { Arrange(); }
	void				Start() override { Arrange(); }
	void				LateUpdate() override;

	// The children that take part, in order.
	std::vector<RectTransform *> Members() const;
	Vec2				InnerSize() const;		// own size less the padding, reference units
	// Puts a child's top-left corner at `at` (from the group's inner top-left, y down).
	void				Place(RectTransform &child, const Vec2 &at) const;
	// The offset that aligns a block of `used` inside the inner rectangle.
	Vec2				AlignOffset(const Vec2 &used) const;
	void				GrowTo(const Vec2 &used, bool alongX, bool alongY);

	virtual void		ArrangeSelf() = 0;
};

// RowLayout and ColumnLayout: one line of children; spacing.x (row) or spacing.y (column)
// between them.
class LinearLayout : public LayoutGroup {
public:
	bool				stretchAcross = false;	// children take the group's full height (row) / width (column)

protected:
	explicit			LinearLayout(bool horizontal) : horizontal(horizontal) {}
	void				ArrangeSelf() override;

private:
	bool				horizontal;
};

class RowLayout : public LinearLayout {
public:
						RowLayout() : LinearLayout(true) {}
};

class ColumnLayout : public LinearLayout {
public:
						ColumnLayout() : LinearLayout(false) {}
};

// GridLayout: cells of cellSize filled row by row; `columns` per row, or as many as fit when 0.
class GridLayout : public LayoutGroup {
public:
	Vec2				cellSize = Vec2(100.0f);
	int					columns = 0;

	int					ColumnCount() const;

protected:
	void				ArrangeSelf() override;
};

} // namespace engine
