#pragma once
// CareerRecord: every stored field of the career in memory (GameValues) at one moment, by name,
// so two moments (or memory and what the store reloads) can be compared field by field.

#include <string>
#include <vector>

namespace soak {

class CareerRecord {
public:
	// The career in memory now.
	static CareerRecord	Capture();
	// Puts this record back into memory (a check that loaded the store over it undoes the load).
	void				Restore() const;

	// The fields that differ, "PlayerMoney 450 -> 500" (this record first); empty when equal. A
	// tournament's draw means nothing while no tournament runs (the next visit draws afresh, and
	// the menu keeps a new draw in memory until its first match saves it), so the draw is only
	// compared when a tournament runs in either record.
	std::vector<std::string> Differences(const CareerRecord &other) const;

private:
	std::vector<double>	values;		// in the order of the field table (CareerRecord.cpp)
};

} // namespace soak
