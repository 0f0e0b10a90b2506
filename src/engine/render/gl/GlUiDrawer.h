#pragma once
// GlUiDrawer: draws the UI draw list over the 3D view: pictures (with fills and soft rounded
// shapes), texts from the text cache, screen touch areas, and a panel dimming the whole screen
// folded into what lies under it.

#include "engine/render/gl/GlProgram.h"
#include "engine/render/UiGeometry.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/text/TextRasterizer.h"
#include "engine/ui/UiDrawList.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine::gl {

class UiDrawer {
public:
						~UiDrawer();
	bool				Init();
	// The panel of this frame's items that dims the whole screen, if any (see ScreenVeil).
	ScreenVeil			FindVeil(const std::vector<UiDrawItem> &items, const Vec2 &screen) const;
	// Draws the items, the veil's panel as a mix into those under it; the number of quads drawn.
	int					Draw(const std::vector<UiDrawItem> &items, const Vec2 &screen, const ScreenVeil &veil,
							 Resources &resources);
	// Draws once with every program and kind of picture (see RenderService::WarmUp).
	void				WarmUp(Resources &resources);
	void				EndFrame();
	// Short of memory: the drawn texts and the sizes they fit at go, made again when next drawn.
	void				ReleaseCaches();
	size_t				CachedTexts() const { return texts.Size(); }

private:
	struct Quad {
		UiRect			rect;
		Vec4			uv = Vec4(0, 0, 1, 1);
		Vec4			color = Vec4(1.0f);
		float			radius = 0.0f;
		GLuint			texture = 0;
	};
	// One build of the UI shaders: one colour, a plain picture, one with a rounded edge, or one
	// that is also filled only in part (a gauge, a radial timer).
	struct Variant {
		Program			program;
		GLint			uScreen = -1, uRect = -1, uUv = -1, uColor = -1, uRadius = -1, uTex = -1;
		GLint			uFillKind = -1, uFillFar = -1, uFillCenter = -1, uFillStart = -1, uFillSweep = -1;
		GLint			uFillAmount = -1, uFillClockwise = -1, uVeil = -1;

		bool			Init(const char *name, const char *defines);
	};
	// What an image is drawn with: its picture (none: one colour) and the radius of its corners.
	struct ImageLook {
		std::shared_ptr<Texture> picture;
		float			radius = 0.0f;
	};
	static ImageLook	LookOf(const UiDrawItem &item, float uiScale);
	void				DrawImage(const UiDrawItem &item, float uiScale, Resources &resources);
	void				DrawLabel(const UiDrawItem &item, Resources &resources);
	void				Begin(const Vec2 &screen, const ScreenVeil &veil);
	void				SetVeil(const ScreenVeil &veil);
	void				End() const;
	void				Use(const Variant &v);
	void				Submit(const Quad &q, const Variant &v);

	Variant				solid;
	Variant				plain;
	Variant				rounded;
	Variant				filled;
	const Variant *		current = nullptr;
	GLuint				vao = 0;
	GLuint				vbo = 0;
	TextCache			texts;
	std::unordered_map<std::string, TextFit> fits;	// best fits of recent labels
	int					drawn = 0;
	Vec4				veilColour = Vec4(0.0f);	// mixed into every quad drawn (alpha: how much)
};

} // namespace engine::gl
