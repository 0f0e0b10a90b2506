/*
 * Draws UI items as quads, each the same unit square stretched by uniforms, with one of four
 * builds of the fragment shader. Init has to succeed first; then FindVeil picks the dimming panel
 * and Draw takes it with the same item list. Draw keeps list order, so later items cover earlier
 * ones, and sends each to DrawLabel or DrawImage, which both end in Submit. Submit relies on the
 * state Begin sets up and End undoes. Texts and their fitted sizes are kept across frames until
 * EndFrame or ReleaseCaches lets them go.
 */
#include "engine/render/gl/GlUiDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformService.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VirtualControls.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>

namespace engine::gl {

namespace {

// Rectangles are in pixels with y running up. On an 800 by 600 screen, the far corner of a
// rectangle at (100, 50) sized 200 by 100 is pixel (300, 150), which becomes (-0.25, -0.5) in clip
// space.
const char *kVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec2 uScreen;
uniform vec4 uRect;
uniform vec4 uUv;
out vec2 vLocal;
out vec2 vUv;
void main() {
	vLocal = aCorner;
	vUv = mix(uUv.xy, uUv.zw, aCorner);
	vec2 pixel = uRect.xy + aCorner * uRect.zw;
	gl_Position = vec4(pixel / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The fill test mirrors InsideFill (UiLayout.cpp). A software rasteriser runs both sides of every
// branch for every pixel, so the fill test, the rounded edge and the picture itself are built in
// only where a quad needs them (see Variant): most of the screen's UI is plain pictures and text,
// and the largest quads (the panels that dim the game behind them) are one colour.
const char *kFragment = R"(
in vec2 vLocal;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec4 uRect;
uniform float uRadius;
uniform int uFillKind;
uniform int uFillFar;
uniform vec2 uFillCenter;
uniform vec2 uFillStart;
uniform float uFillSweep;
uniform float uFillAmount;
uniform int uFillClockwise;
uniform vec3 uVeil;
layout(location = 0) out vec4 fragColor;
#ifdef FILLED
bool insideFill(vec2 p) {
	if (uFillKind == 1) return uFillFar != 0 ? p.x >= 1.0 - uFillAmount : p.x <= uFillAmount;
	if (uFillKind == 2) return uFillFar != 0 ? p.y >= 1.0 - uFillAmount : p.y <= uFillAmount;
	if (uFillKind == 3) {
		if (uFillAmount >= 1.0) return true;
		vec2 d = p - uFillCenter;
		float turn = atan(uFillStart.x * d.y - uFillStart.y * d.x, dot(uFillStart, d));
		if (uFillClockwise != 0) turn = -turn;
		if (turn < 0.0) turn += 6.2831853;
		return turn <= uFillSweep * uFillAmount;
	}
	return true;
}
#endif
void main() {
#ifdef FILLED
	if (!insideFill(vLocal)) discard;
#endif
#ifdef SOLID
	vec4 c = uColor;
#else
	vec4 c = texture(uTex, vUv) * uColor;
#endif
#ifdef ROUNDED
	vec2 halfSize = uRect.zw * 0.5;
	vec2 q = abs((vLocal - 0.5) * uRect.zw) - (halfSize - vec2(uRadius));
	float dist = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - uRadius;
	c.a *= clamp(0.5 - dist, 0.0, 1.0);
#endif
	fragColor = vec4(c.rgb + uVeil, c.a);
}
)";

// The search goes up through the parents, so a picture placed inside a joystick or button counts
// as part of it.
bool IsTouchControl(const UiDrawItem &item) {
	if (!item.element) {
		return false;
	}
	const GameObject &o = item.element->Object();
	return o.GetComponentInParent<VirtualJoystick>() || o.GetComponentInParent<VirtualButton>();
}

// Without a canvas the scale follows the height alone: a screen twice the reference height gives
// 2.
float UiScaleOf(const UiDrawItem &item, const Vec2 &screen) {
	if (item.element) {
		if (const Canvas *c = item.element->Object().GetComponentInParent<Canvas>()) {
			return c->ScaleFactor(screen);
		}
	}
	return screen.y / Canvas::kReferenceHeight;
}

} // namespace

UiDrawer::~UiDrawer() {
	// Init creates both names together, so vao stands for the two; it stays 0 if a shader failed
	// to build first.
	if (vao) {
		glDeleteVertexArrays(1, &vao);
		glDeleteBuffers(1, &vbo);
	}
}

// Builds differ in which uniforms they use. OpenGL ignores location -1, which lets Submit set the
// radius and texture coordinates without asking which build is bound.
bool UiDrawer::Variant::Init(const char *name, const char *defines) {
	if (!program.Build(name, kVertex, (std::string(defines) + kFragment).c_str())) {
		return false;
	}
	uScreen = program.Uniform("uScreen");
	uRect = program.Uniform("uRect");
	uUv = program.Uniform("uUv");
	uColor = program.Uniform("uColor");
	uRadius = program.Uniform("uRadius");
	uTex = program.Uniform("uTex");
	uFillKind = program.Uniform("uFillKind");
	uFillFar = program.Uniform("uFillFar");
	uFillCenter = program.Uniform("uFillCenter");
	uFillStart = program.Uniform("uFillStart");
	uFillSweep = program.Uniform("uFillSweep");
	uFillAmount = program.Uniform("uFillAmount");
	uFillClockwise = program.Uniform("uFillClockwise");
	uVeil = program.Uniform("uVeil");
	return true;
}

bool UiDrawer::Init() {
	// The filled build also rounds. With radius 0, a pixel centre half a pixel inside the edge has
	// a distance of -0.5 and so full coverage, which keeps square pictures square.
	if (!solid.Init("ui solid", "#define SOLID\n") || !plain.Init("ui", "") || !rounded.Init("ui rounded", "#define ROUNDED\n") ||
		!filled.Init("ui filled", "#define ROUNDED\n#define FILLED\n")) {
		return false;
	}
	// Two triangles sharing the diagonal from (0, 0) to (1, 1); the six corners match the count in
	// Submit.
	const float corners[] = { 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1 };
	glGenVertexArrays(1, &vao);
	glGenBuffers(1, &vbo);
	glBindVertexArray(vao);
	glBindBuffer(GL_ARRAY_BUFFER, vbo);
	glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
	glEnableVertexAttribArray(0);
	glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
	glBindVertexArray(0);
	return true;
}

ScreenVeil UiDrawer::FindVeil(const std::vector<UiDrawItem> &items, const Vec2 &screen) const {
	const bool showTouch = PlatformService::TouchControlsWanted();
	// An item can be folded into those below only if it is one even colour. Pictures and rounded
	// corners are turned down, as are touch controls that Draw is going to skip.
	return FindScreenVeil(items, screen, [&](const UiDrawItem &item) {
		if (!showTouch && IsTouchControl(item)) {
			return false;
		}
		const ImageLook look = LookOf(item, UiScaleOf(item, screen));
		return !look.picture && look.radius <= 0.0f;
	});
}

int UiDrawer::Draw(const std::vector<UiDrawItem> &items, const Vec2 &screen, const ScreenVeil &veil, Resources &resources) {
	drawn = 0;
	Begin(screen, veil);

	const bool showTouch = PlatformService::TouchControlsWanted();
	bool scissor = false;
	// Under an opaque veil nothing shows; above it nothing is veiled.
	const int first = veil.Opaque() ? veil.item : 0;
	for (int i = first; i < static_cast<int>(items.size()); ++i) {
		const UiDrawItem &item = items[i];
		// The panel is not drawn, as its colour is already mixed into the quads before it. If item
		// 5 is an opaque veil, the loop starts here at 5, clears the veil and draws from 6 on.
		if (i == veil.item) {
			SetVeil(ScreenVeil{});
			continue;
		}
		if (item.color.w <= 0.0f || item.rect.Empty() || (!showTouch && IsTouchControl(item))) {
			continue;
		}
		if (item.clipped != scissor) {
			scissor = item.clipped;
			(scissor ? glEnable : glDisable)(GL_SCISSOR_TEST);
		}
		if (scissor) {
			// The scissor takes whole pixels: an x of 10.6 becomes 10 and a width of 20.2 becomes
			// 21. It is set for each clipped item, since neighbours may have different clips.
			glScissor(static_cast<GLint>(std::floor(item.clip.x)), static_cast<GLint>(std::floor(item.clip.y)),
					  static_cast<GLsizei>(std::ceil(item.clip.width)), static_cast<GLsizei>(std::ceil(item.clip.height)));
		}
		if (item.kind == UiDrawItem::Kind::Label) {
			DrawLabel(item, resources);
		} else {
			DrawImage(item, UiScaleOf(item, screen), resources);
		}
	}
	// The scissor also limits glClear, so it must not stay on after a clipped last item.
	glDisable(GL_SCISSOR_TEST);
	End();
	return drawn;
}

// Screen size and texture unit are stored per program, so all four get them. The depth test is
// off, which leaves the order of the quads to decide what is on top.
void UiDrawer::Begin(const Vec2 &screen, const ScreenVeil &veil) {
	for (const Variant *v : { &filled, &rounded, &plain, &solid }) {
		v->program.Use();
		glUniform2f(v->uScreen, screen.x, screen.y);
		glUniform1i(v->uTex, 0);
	}
	// The loop above leaves the last program bound; the first quad binds its own.
	current = nullptr;
	SetVeil(veil);
	glBindVertexArray(vao);
	glActiveTexture(GL_TEXTURE0);
	glDisable(GL_DEPTH_TEST);
	glDisable(GL_CULL_FACE);
	glEnable(GL_BLEND);
	// Premultiplied-style blend keeps the window's alpha at 1 for screenshots.
	glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void UiDrawer::End() const {
	glBindVertexArray(0);
	glDisable(GL_BLEND);
	glEnable(GL_DEPTH_TEST);
}

// Drivers may put off part of a program's compilation until its first draw, so this takes that
// cost early. The screen is one unit wide and high, so each quad covers the whole viewport. A
// newly linked program has uFillKind 0, which lets the filled build pass every pixel.
void UiDrawer::WarmUp(Resources &resources) {
	Begin(Vec2(1.0f), ScreenVeil{});
	// Every UI picture is mipmapped and not repeated (see WhiteTexture); they differ in whether
	// their sides are powers of two.
	for (const Vec2 &size : { Vec2(4, 4), Vec2(6, 4) }) {
		auto t = Texture::Create(static_cast<int>(size.x), static_cast<int>(size.y));
		t->repeat = false;
		Quad q;
		q.rect = UiRect{ 0, 0, 1, 1 };
		q.texture = resources.TextureFor(*t);
		for (const Variant *v : { &plain, &rounded, &filled }) {
			Submit(q, *v);
		}
	}
	Submit(Quad{ UiRect{ 0, 0, 1, 1 } }, solid);
	End();
}

// FindVeil and DrawImage both ask here, so they agree on which items are plain rectangles. A focus
// frame never takes a picture, even if its sprite name has one.
UiDrawer::ImageLook UiDrawer::LookOf(const UiDrawItem &item, float uiScale) {
	ImageLook look;
	SpriteShape shape = SpriteLibrary::ShapeOf(item.sprite);
	const bool focusFrame = item.kind == UiDrawItem::Kind::Focus;
	look.picture = focusFrame ? nullptr : SpriteLibrary::Find(item.sprite);
	// The on-screen controls are round even when their scene gives them no picture.
	if (!look.picture && shape == SpriteShape::Rectangle && item.sprite.empty() && IsTouchControl(item)) {
		shape = SpriteShape::Circle;
	}
	look.radius = CornerRadius(shape, item.rect, uiScale);
	return look;
}

void UiDrawer::DrawImage(const UiDrawItem &item, float uiScale, Resources &resources) {
	const FillGeometry fill = FillFor(item.imageType, item.fillMethod, item.fillOrigin, item.fillAmount, item.fillClockwise);
	if (fill.kind != FillGeometry::Kind::None && fill.amount <= 0.0f) {
		return;
	}
	const ImageLook look = LookOf(item, uiScale);
	Quad q;
	q.rect = item.rect;
	q.color = item.color;
	q.radius = look.radius;
	// The rounded and filled builds sample a texture even when there is no picture; white leaves
	// the item's colour unchanged.
	q.texture = look.picture ? resources.TextureFor(*look.picture) : resources.WhiteTexture();
	if (fill.kind == FillGeometry::Kind::None) {
		// Rounding is checked first because the rounded build can draw pictures too, while plain
		// and solid have no edge test.
		Submit(q, q.radius > 0.0f ? rounded : (look.picture ? plain : solid));
		return;
	}
	// The fill uniforms go to the bound program, so it has to be bound before Submit would do it.
	Use(filled);
	glUniform1i(filled.uFillKind, static_cast<int>(fill.kind));
	glUniform1i(filled.uFillFar, fill.fromFar ? 1 : 0);
	glUniform2fv(filled.uFillCenter, 1, glm::value_ptr(fill.center));
	glUniform2fv(filled.uFillStart, 1, glm::value_ptr(fill.start));
	// For a radial fill, a full sweep of 6.283 with an amount of 0.25 keeps angles up to about
	// 1.571, a quarter turn.
	glUniform1f(filled.uFillSweep, fill.sweep);
	glUniform1f(filled.uFillAmount, fill.amount);
	glUniform1i(filled.uFillClockwise, fill.clockwise ? 1 : 0);
	Submit(q, filled);
}

void UiDrawer::DrawLabel(const UiDrawItem &item, Resources &resources) {
	if (item.text.empty()) {
		return;
	}
	const int pixels = std::max(1, static_cast<int>(std::lround(item.fontPixels)));
	const int smallest = std::max(1, static_cast<int>(std::lround(item.minFontPixels)));
	// The key holds what the fit depends on, with the text last so that a '|' inside it cannot be
	// taken for a separator. Sizes are rounded: widths of 199.6 and 200.4 share an entry, fitted
	// for whichever came first.
	const std::string fitKey = fmt::format("{}|{}|{}|{}|{}|{}|{}", pixels, smallest, item.bold, item.wrap,
										   std::lround(item.rect.width), std::lround(item.rect.height), item.text);
	auto known = fits.find(fitKey);
	if (known == fits.end()) {
		known = fits.emplace(fitKey, FitText(item.text, item.bold, pixels, smallest, item.rect.Size(), item.wrap)).first;
	}
	// A text that fits on one line is never wrapped, so it stays a tight box the anchor can place.
	TextStyle style;
	style.pixels = known->second.pixels;
	style.bold = item.bold;
	// Alignments three apart share a value here: 1, 4 and 7 all give 1. PlaceText gets the full
	// alignment.
	style.align = static_cast<int>(item.alignment) % 3;
	style.wrapWidth = known->second.wrapWidth;
	auto texture = texts.Get(item.text, style);
	if (!texture) {
		return;
	}
	Quad q;
	q.rect = PlaceText(item.rect, Vec2(texture->Width(), texture->Height()), item.alignment);
	q.color = item.color;
	q.texture = resources.TextureFor(*texture);
	Submit(q, plain);
}

// Only the texts and fits held here go; the GPU copies belong to Resources.
void UiDrawer::ReleaseCaches() {
	texts.Clear();
	fits.clear();
}

void UiDrawer::EndFrame() {
	texts.EndFrame();
	// Entries carry no record of use, so the whole map is dropped and labels still on screen are
	// fitted again when next drawn.
	if (fits.size() > 4096) {
		fits.clear();	// a running clock makes new texts all match long
	}
}

// An inactive veil becomes zero, with which Submit multiplies colours by 1 and adds nothing.
void UiDrawer::SetVeil(const ScreenVeil &veil) { veilColour = veil.Active() ? veil.colour : Vec4(0.0f); }

// Skips binding a program twice in a row. This holds only while nothing else binds one between
// Begin and End.
void UiDrawer::Use(const Variant &v) {
	if (current != &v) {
		v.program.Use();
		current = &v;
	}
}

void UiDrawer::Submit(const Quad &q, const Variant &v) {
	Use(v);
	glBindTexture(GL_TEXTURE_2D, q.texture);
	glUniform4f(v.uRect, q.rect.x, q.rect.y, q.rect.width, q.rect.height);
	// Textures are stored bottom row first, so v runs up like the screen.
	glUniform4fv(v.uUv, 1, glm::value_ptr(q.uv));
	// What the veil leaves of the quad's own colour; its uVeil adds the veil's.
	const Vec4 colour(Vec3(q.color) * (1.0f - veilColour.w), q.color.w);
	// With a grey veil of 0.2 at alpha 0.5, a red of 0.8 is sent as 0.4 and uVeil adds 0.1, giving
	// 0.5, the same as mixing the two by half. Alpha is kept, so blending over veiled quads
	// matches drawing the panel last.
	glUniform4fv(v.uColor, 1, glm::value_ptr(colour));
	glUniform3fv(v.uVeil, 1, glm::value_ptr(Vec3(veilColour) * veilColour.w));
	glUniform1f(v.uRadius, q.radius);
	glDrawArrays(GL_TRIANGLES, 0, 6);
	++drawn;
}

} // namespace engine::gl
