/*
 * Records an object's pose and animation into a ring of frames and plays them back. Start and
 * OnEnable empty and size the ring; while the shared mode is RECORD, LateUpdate leads through
 * RecordStep to Ekle, which appends. In playback, Play has Get_Frame move the cursor, then applies
 * the pose and, given an animator, the animation; ShowBetween blends poses without moving the
 * cursor. State names sit in one table shared by all records.
 */
#include "match/recording/ReplayRecord.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "looks/FigureStates.h"
#include "match/recording/Game.h"
#include "match/recording/ReplayHost.h"
#include "match/Tags.h"

#include <limits>

namespace match {

namespace {

// StateNames: every animator state name recorded in the run, so a frame keeps a small index and
// recording into a full ring allocates nothing. The figures play a few dozen distinct states.
class StateNames {
public:
	// Index 0 is kept for the empty name, so the search starts at 1. A full table also gives 0,
	// and such a frame replays as if no state had been recorded.
	static uint16_t		Intern(std::string_view name) {
							if (name.empty()) {
								return 0;
							}
							std::vector<std::string> &table = Table();
							// Figures tend to repeat a state frame after frame, so the last hit is
							// tried before the linear search.
							if (last < table.size() && table[last] == name) {
								return static_cast<uint16_t>(last);
							}
							for (size_t i = 1; i < table.size(); ++i) {
								if (table[i] == name) {
									last = i;
									return static_cast<uint16_t>(i);
								}
							}
							if (table.size() > std::numeric_limits<uint16_t>::max()) {
								return 0;
							}
							table.emplace_back(name);
							last = table.size() - 1;
							return static_cast<uint16_t>(last);
						}
	// The reference points into the table, so it must not be held across an Intern that adds a
	// name.
	static const std::string &Name(uint16_t index) {
							const std::vector<std::string> &table = Table();
							return index < table.size() ? table[index] : table[0];
						}

private:
	static std::vector<std::string> &Table() {
							static std::vector<std::string> table = { std::string() };
							return table;
						}
	static inline size_t last = 0;
};

} // namespace

// The replay mode every record reads, beside the records (Game itself is all header).
const engine::RunStatics::Registrar kReplayModeStatics{ "Game", engine::RunStatics::Lifetime::Run, &Game::Reset };

// ---- Frame ----

Frame::Frame(engine::GameObject *object, const Vec3 &pos, const Quat &rot, const Vec3 &scale,
			 std::string_view statename, float forward, float turn)
	: pos(pos), Scale(scale), rot(rot), object(object), statename(StateNames::Intern(statename)),
	  forward(forward), turn(turn) {
}

const std::string &Frame::State_Name() const {
	return StateNames::Name(statename);
}

// ---- ReplayRecord: recording ----

void ReplayRecord::Start() {
	if (!ReplayObject) {
		ReplayObject = &Object();
	}
	if (oynatici) {
		oynatici->Ekle(*this);
	}
	NewList();
}

// Switched on again after its creation (an object hidden and shown): the old frames no longer fit.
void ReplayRecord::OnEnable() {
	if (!Started()) {
		return;
	}
	NewList();
	engine::Log::Info("new list");
}

// Slots are allocated up front, so Ekle can overwrite them in place; a negative capacity becomes
// an empty ring. The playback cursor is left as it is.
void ReplayRecord::NewList() {
	max_lenght = oynatici ? oynatici->RecordCapacity() : DEFAULT_LENGTH;
	lenght = 0;
	oldest = 0;
	frames.assign(static_cast<size_t>(std::max(max_lenght, 0)), Frame());
}

void ReplayRecord::LateUpdate() {
	RecordStep();
}

void ReplayRecord::RecordStep() {
	if (Game::Game_Mode() != Game_Modes::RECORD || !ReplayObject) {
		return;
	}
	// Asked only in RECORD mode and with an object to record.
	if (oynatici && !oynatici->TakesFrame()) {
		return;
	}
	const engine::Transform &t = ReplayObject->GetTransform();
	Ekle(Frame(ReplayObject, t.Position(), t.Rotation(), t.LocalScale(), stateName, _forward, _turn));
}

void ReplayRecord::Ekle(const Frame &frm) {
	const int capacity = static_cast<int>(frames.size());
	if (capacity == 0 || max_lenght <= 0) {
		return;
	}
	// With 100 slots full and oldest 0, oldest becomes 1 and lenght 99; the write then lands in
	// slot (1 + 99) % 100 = 0, the one just given up.
	if (lenght >= max_lenght) {
		oldest = (oldest + 1) % capacity;
		lenght = max_lenght - 1;
	}
	frames[static_cast<size_t>((oldest + lenght) % capacity)] = frm;
	lenght += 1;
}

// The caller keeps index within 0 .. lenght - 1; nothing is checked here, and an empty ring would
// divide by zero. With 100 slots and oldest 40, index 70 is slot 10.
const Frame &ReplayRecord::FrameAt(int index) const {
	const int capacity = static_cast<int>(frames.size());
	return frames[static_cast<size_t>((oldest + index) % capacity)];
}

// ---- ReplayRecord: playback ----

const Frame *ReplayRecord::Get_Frame() {
	frame_index += 1;
	if (Game::Game_Mode() == Game_Modes::PAUSE) {
		frame_index -= 1;		// paused: the same frame again
	} else {
		engine::Time::SetScale(1.0f);
	}
	// With 100 frames, the step after frame 99 pauses and puts the cursor back on 99. An empty
	// ring ends here too, leaving the cursor at -1.
	if (frame_index >= lenght) {
		Game::SetGame_Mode(Game_Modes::PAUSE);
		frame_index = lenght - 1;
		return nullptr;
	}
	if (frame_index == -1) {
		frame_index = lenght - 1;	// paused before any frame was shown
	}
	if (frame_index < 0) {
		return nullptr;				// nothing recorded
	}
	return &FrameAt(frame_index);
}

void ReplayRecord::Play() {
	const Frame *frm = Get_Frame();
	// At the end of the buffer the object keeps the last pose it was given.
	if (!frm || !ReplayObject) {
		return;
	}
	engine::Transform &t = ReplayObject->GetTransform();
	t.SetPositionAndRotation(frm->Position(), frm->Rotation());
	t.SetLocalScale(frm->Scale_());
	if (animasyon) {
		ShowAnimation(*frm);
	}
}

void ReplayRecord::ShowBetween(float t) {
	// The last frame has no successor to blend towards, so the pose stays put.
	if (!ReplayObject || frame_index < 0 || frame_index + 1 >= lenght) {
		return;
	}
	const Frame &from = FrameAt(frame_index);
	const Frame &to = FrameAt(frame_index + 1);
	engine::Transform &tr = ReplayObject->GetTransform();
	// Rotation uses slerp, which turns at an even rate; position and scale are linear: x from 2 to
	// 4 at t = 0.25 gives 2.5.
	tr.SetPositionAndRotation(glm::mix(from.Position(), to.Position(), t), glm::slerp(from.Rotation(), to.Rotation(), t));
	tr.SetLocalScale(glm::mix(from.Scale_(), to.Scale_(), t));
}

void ReplayRecord::ShowAnimation(const Frame &frm) {
	const std::string &name = frm.State_Name();
	// Locomotion floats win over the recorded name, forward before turn; the name is played only
	// when both are exactly zero.
	if (frm.Forward() != 0.0f) {
		animasyon->SetFloat("forward", frm.Forward());
		animasyon->Play(looks::states::Idle);
	} else if (frm.Turn() != 0.0f) {
		animasyon->SetFloat("turn", frm.Turn());
		animasyon->Play(looks::states::Idle);
	} else if (!name.empty()) {
		animasyon->Play(name);
	}
	// Tested apart from the chain above, so a nameless opponent ends on Run even if a float has
	// just selected Idle.
	if (name.empty() && ReplayObject->CompareTag(tags::OponentTeam)) {
		animasyon->Play(looks::states::Run);
	}
}

} // namespace match
