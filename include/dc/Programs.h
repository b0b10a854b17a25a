// The course programme of a class: the programme manager, its items, the
// recent and total item lists, topics, topic lists and units.
//
// Every channel embeds one programme manager (ITgroupChannel's
// GetProgramManager). The manager owns every programme item of the class;
// the lists and the units of topics hold only item ids, each id held
// standing for one reference on the manager's item. When the last holder
// gives its reference back the item is retired, not deleted: a pointer to it
// stays valid for at least 5 seconds more, and adding its id again in that
// time brings back the same item with its fields as they were. A retired
// item is deleted by a later look-up (GetProgramItem) once its grace period
// is over; look-ups clear out retired items at most once a minute.
//
// Ids of items, topics and units are unsigned 64-bit numbers; programme
// times are seconds. Every pointer handed out is borrowed: never delete one,
// and do not use it after its owner removes or resets it, or after the
// channel's programme reset or destruction. Texts returned are owned by the
// entity, never null, valid until that text is next set or the entity is
// deleted. Call from one thread at a time.
#ifndef DATACENTER_DC_PROGRAMS_H_
#define DATACENTER_DC_PROGRAMS_H_

#include <stdint.h>

#include <vector>

#include "dc/Fwd.h"

// One scheduled lesson of the programme: an id, start and end times in
// seconds, and texts, labels, numbers and flags whose meaning the host
// assigns. Owned and deleted only by the programme manager; the valid flag
// turns false when the manager retires the item. Getters and setters without
// a comment read and store their field; setters of texts A to I ignore a
// null text, setters of labels A to E take null as an empty label.
struct ITgroupProgramItem {
  virtual uint64_t STDMETHODCALLTYPE GetProgramItemID() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemID(uint64_t id) = 0;
  virtual bool STDMETHODCALLTYPE IsProgramItemValid() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValid(bool valid) = 0;
  // The class translated for the host: 0 -> 1, 1 -> 2, 2 -> 3, else 0xFFFFFF.
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemClassCode() = 0;
  // The status translated: 0 -> 3, 10 -> 2, 11 -> 1, else 0xFFFFFF.
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemStatusCode() = 0;
  // The mode translated: 1 -> 1, 2 -> 2, else 0xFFFFFF.
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemModeCode() = 0;
  virtual uint64_t STDMETHODCALLTYPE GetProgramItemValueA() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueA(uint64_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemTextA() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemTextA(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemTextB() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemTextB(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemTextC() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemTextC(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemTextD() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemTextD(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemTextE() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemTextE(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemMode() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemMode(uint32_t mode) = 0;
  // 0 means the lesson is not yet under way (the recent list's next-item
  // search looks only at such items).
  virtual uint8_t STDMETHODCALLTYPE GetProgramItemStatus() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemStatus(uint8_t status) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetProgramItemClass() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemClass(uint8_t itemClass) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetProgramItemFlagA() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemFlagA(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemValueB() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueB(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemTextF() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemTextF(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemTextG() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemTextG(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemTextH() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemTextH(const char* text) = 0;
  // Seconds; 0 is unset.
  virtual uint64_t STDMETHODCALLTYPE GetStartTime() = 0;
  virtual void STDMETHODCALLTYPE SetStartTime(uint64_t seconds) = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemLabelA(const char* label) = 0;
  // Seconds; 0 is unset, and an item without an end is never in a window.
  virtual uint64_t STDMETHODCALLTYPE GetEndTime() = 0;
  virtual void STDMETHODCALLTYPE SetEndTime(uint64_t seconds) = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemLabelB(const char* label) = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemLabelA() = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemLabelB() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetProgramItemFlagB() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemFlagB(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemValueC() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueC(uint32_t value) = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemLabelC(const char* label) = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemLabelC() = 0;
  virtual uint64_t STDMETHODCALLTYPE GetProgramItemValueD() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueD(uint64_t value) = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemLabelD(const char* label) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetProgramItemValueE() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueE(uint64_t value) = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemLabelE(const char* label) = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemLabelD() = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemLabelE() = 0;
  virtual uint64_t STDMETHODCALLTYPE GetProgramItemValueF() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueF(uint64_t value) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetProgramItemValueG() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueG(uint64_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetProgramItemTextI() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemTextI(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemValueH() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueH(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemValueI() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueI(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemValueJ() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueJ(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetProgramItemFlagC() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemFlagC(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetProgramItemFlagD() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemFlagD(uint8_t flag) = 0;
  // True when the lesson starts within 10 minutes of `now` (or has started)
  // and has not ended: start <= now + 600 and now < end.
  virtual bool STDMETHODCALLTYPE IsInWindow10Minutes(uint32_t now) = 0;
  // The same with 5 minutes.
  virtual bool STDMETHODCALLTYPE IsInWindow5Minutes(uint32_t now) = 0;
  // The same with the given number of minutes.
  virtual bool STDMETHODCALLTYPE IsInWindowMinutes(uint32_t now, uint32_t minutes) = 0;
  // True when the end time lies before `now`.
  virtual bool STDMETHODCALLTYPE IsEndedBefore(uint32_t now) = 0;
  // Seconds from `now` to the start; 0 once the start is reached.
  virtual uint64_t STDMETHODCALLTYPE GetSecondsToStart(uint32_t now) = 0;
  virtual double STDMETHODCALLTYPE GetProgramItemReal() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemReal(double value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemValueK() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueK(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemValueL() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueL(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetProgramItemFlagE() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemFlagE(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemValueM() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueM(uint32_t value) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetProgramItemValueN() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueN(uint64_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemValueO() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueO(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemValueP() = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemValueP(uint32_t value) = 0;
  DC_DESTRUCTOR_ENTRY(ITgroupProgramItem)
};

// The manager's side for the holders of item ids: the lists, topics and
// units of the programme call it to take, give back and look up references.
// Hosts have no use for it. It has no destructor entry: the manager behind
// it is destroyed by its channel, never through this interface.
struct ITgroupProgramItemMgr {
  // Takes one reference on the item of that id, reviving it if it is
  // retired or creating it if there is none. Null, changing nothing, only
  // when a new item cannot be created.
  virtual ITgroupProgramItem* STDMETHODCALLTYPE AddProgramItem(uint64_t id) = 0;
  // Gives one reference back; the item retires when none is left. An id
  // without a live item is ignored.
  virtual void STDMETHODCALLTYPE ReleaseProgramItem(uint64_t id) = 0;
  // The live item of that id, or null; never a retired item.
  virtual ITgroupProgramItem* STDMETHODCALLTYPE GetProgramItem(uint64_t id) = 0;
  // Writes the live items of `ids`, in their order and skipping ids without
  // one, into `array` up to `capacity`; returns the number written (0 for a
  // null array). Reads the vector as SetIdListA does (DcUInt64Vector from C).
  virtual uint32_t STDMETHODCALLTYPE GetProgramItems(const std::vector<uint64_t>& ids, ITgroupProgramItem** array, uint32_t capacity) = 0;

 protected:
  ~ITgroupProgramItemMgr() {}
};

// The lessons near the present, as the server sends them: item ids in the
// order added (duplicates allowed, each one reference on its item), from
// which the list picks the next lesson about to start. Embedded in the
// manager; ids leave it only through Reset.
struct ITgroupRecentProgramItemList {
  // Flag 0, both stored next ids 0, recent count 10; gives every reference
  // back and empties the list.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  // Takes a reference on the item and appends its id; null, appending
  // nothing, when the manager cannot give the item.
  virtual ITgroupProgramItem* STDMETHODCALLTYPE AddProgramItem(uint64_t id) = 0;
  // The number of ids held, duplicates counted.
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemCount() = 0;
  // The live items of the held ids in list order, at most `capacity`; 0 for
  // a null array.
  virtual uint32_t STDMETHODCALLTYPE GetAllProgramItems(ITgroupProgramItem** array, uint32_t capacity) = 0;
  // With `useStored` the stored 5-minute id. Otherwise the first held item
  // (in list order) whose status is 0, whose start and end are set and
  // whose start is before now + 5 minutes; the stored id when none is.
  virtual uint64_t STDMETHODCALLTYPE GetNextItemWithin5(uint32_t now, bool useStored) = 0;
  virtual void STDMETHODCALLTYPE SetNextItemWithin5(uint64_t id) = 0;
  // The same with 10 minutes and the stored 10-minute id.
  virtual uint64_t STDMETHODCALLTYPE GetNextItemWithin10(uint32_t now, bool useStored) = 0;
  virtual void STDMETHODCALLTYPE SetNextItemWithin10(uint64_t id) = 0;
  // True when the 10-minute search finds `id`; with no item found it is
  // true for id 0.
  virtual bool STDMETHODCALLTYPE IsNextItemWithin10(uint32_t now, uint64_t id) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetRecentFlag() = 0;
  virtual void STDMETHODCALLTYPE SetRecentFlag(uint8_t flag) = 0;
  // 0 and 1 store 10.
  virtual void STDMETHODCALLTYPE SetRecentCount(uint32_t count) = 0;
  // 0 on a new list, 10 after Reset.
  virtual uint32_t STDMETHODCALLTYPE GetRecentCount() = 0;
  DC_DESTRUCTOR_ENTRY(ITgroupRecentProgramItemList)
};

// The whole programme: item ids in the order added (duplicates allowed,
// each one reference on its item). Embedded in the manager.
struct ITgroupTotalProgramItemList {
  // Values A and B 0, flag 0; gives every reference back and empties the list.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  // As the recent list's.
  virtual ITgroupProgramItem* STDMETHODCALLTYPE AddProgramItem(uint64_t id) = 0;
  // Removes every occurrence of the id, one reference given back for each;
  // the other ids keep their order.
  virtual void STDMETHODCALLTYPE RemoveProgramItem(uint64_t id) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemCount() = 0;
  // As the recent list's.
  virtual uint32_t STDMETHODCALLTYPE GetAllProgramItems(ITgroupProgramItem** array, uint32_t capacity) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTotalValueA() = 0;
  virtual void STDMETHODCALLTYPE SetTotalValueA(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTotalValueB() = 0;
  virtual void STDMETHODCALLTYPE SetTotalValueB(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTotalFlag() = 0;
  virtual void STDMETHODCALLTYPE SetTotalFlag(uint8_t flag) = 0;
  DC_DESTRUCTOR_ENTRY(ITgroupTotalProgramItemList)
};

// A part of the programme, made of units kept by unit id and listed in the
// order they were first added. Owned by a topic list; owns its units.
// Setters of texts ignore a null text.
struct ITgroupProgramTopic {
  // Id, value A, C and E, flags A to E and texts A to G back to 0 or empty,
  // value B to 2; every unit gives its references back and is deleted.
  // Long values A and B and values D and F keep their values.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTopicValueA() = 0;
  virtual void STDMETHODCALLTYPE SetTopicValueA(uint32_t value) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetTopicID() = 0;
  virtual void STDMETHODCALLTYPE SetTopicID(uint64_t id) = 0;
  virtual const char* STDMETHODCALLTYPE GetTopicTextA() = 0;
  // Keeps the text only up to its last "?" (an address loses its query).
  virtual void STDMETHODCALLTYPE SetTopicTextA(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetTopicTextB() = 0;
  virtual void STDMETHODCALLTYPE SetTopicTextB(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetTopicTextC() = 0;
  virtual void STDMETHODCALLTYPE SetTopicTextC(const char* text) = 0;
  // 2 on a new or reset topic.
  virtual uint32_t STDMETHODCALLTYPE GetTopicValueB() = 0;
  virtual void STDMETHODCALLTYPE SetTopicValueB(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTopicValueC() = 0;
  virtual void STDMETHODCALLTYPE SetTopicValueC(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetTopicTextD() = 0;
  virtual void STDMETHODCALLTYPE SetTopicTextD(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetTopicTextE() = 0;
  virtual void STDMETHODCALLTYPE SetTopicTextE(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetTopicTextF() = 0;
  virtual void STDMETHODCALLTYPE SetTopicTextF(const char* text) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetTopicLongValueA() = 0;
  virtual void STDMETHODCALLTYPE SetTopicLongValueA(uint64_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetTopicTextG() = 0;
  virtual void STDMETHODCALLTYPE SetTopicTextG(const char* text) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetTopicLongValueB() = 0;
  virtual void STDMETHODCALLTYPE SetTopicLongValueB(uint64_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTopicValueD() = 0;
  virtual void STDMETHODCALLTYPE SetTopicValueD(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTopicFlagA() = 0;
  virtual void STDMETHODCALLTYPE SetTopicFlagA(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTopicFlagB() = 0;
  virtual void STDMETHODCALLTYPE SetTopicFlagB(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTopicFlagC() = 0;
  virtual void STDMETHODCALLTYPE SetTopicFlagC(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTopicValueE() = 0;
  virtual void STDMETHODCALLTYPE SetTopicValueE(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTopicFlagD() = 0;
  virtual void STDMETHODCALLTYPE SetTopicFlagD(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTopicValueF() = 0;
  virtual void STDMETHODCALLTYPE SetTopicValueF(uint32_t value) = 0;
  // The unit of that id, created when absent; null when it cannot be
  // created or the topic belongs to no manager.
  virtual ITgroupProgramUnit* STDMETHODCALLTYPE AddUnit(uint64_t id) = 0;
  // The unit of that id or null.
  virtual ITgroupProgramUnit* STDMETHODCALLTYPE GetUnit(uint64_t id) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetUnitCount() = 0;
  // The units in the order first added, at most `capacity`; 0 for a null
  // array.
  virtual uint32_t STDMETHODCALLTYPE GetAllUnits(ITgroupProgramUnit** array, uint32_t capacity) = 0;
  // Every unit gives its references back and is deleted.
  virtual void STDMETHODCALLTYPE ClearUnits() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTopicFlagE() = 0;
  virtual void STDMETHODCALLTYPE SetTopicFlagE(uint8_t flag) = 0;
  // Frees the units without giving their references back; owners Reset a
  // topic before they delete it.
  DC_DESTRUCTOR_ENTRY(ITgroupProgramTopic)
};

// The topics of the programme by topic id. Embedded in the manager; owns
// its topics, and a topic removed or reset away gives back every reference
// its units held.
struct ITgroupProgramTopicList {
  // Value A 0 (B and C keep theirs); every topic is reset and deleted.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTopicListValueA() = 0;
  virtual void STDMETHODCALLTYPE SetTopicListValueA(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTopicListValueB() = 0;
  virtual void STDMETHODCALLTYPE SetTopicListValueB(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTopicListValueC() = 0;
  virtual void STDMETHODCALLTYPE SetTopicListValueC(uint32_t value) = 0;
  // The topic of that id, created when absent; null, storing nothing, when
  // it cannot be created.
  virtual ITgroupProgramTopic* STDMETHODCALLTYPE AddTopic(uint64_t id) = 0;
  // Resets and deletes the topic; an absent id changes nothing.
  virtual void STDMETHODCALLTYPE RemoveTopic(uint64_t id) = 0;
  // The topic of that id or null.
  virtual ITgroupProgramTopic* STDMETHODCALLTYPE GetTopic(uint64_t id) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTopicCount() = 0;
  // The topics in ascending id (descending with `reverse`), at most
  // `capacity`; 0 for a null array.
  virtual uint32_t STDMETHODCALLTYPE GetAllTopics(ITgroupProgramTopic** array, uint32_t capacity, bool reverse) = 0;
  // Resets and deletes every topic.
  DC_DESTRUCTOR_ENTRY(ITgroupProgramTopicList)
};

// The signed-in user's own topics, in the order added. Embedded in the
// manager; owns its topics. Topics leave it only through Reset.
struct ITgroupMyselfTopicList {
  // Every topic is reset and deleted; the own topic value keeps its value.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  // The first topic in list order with that id, or a new one appended;
  // null, appending nothing, when it cannot be created.
  virtual ITgroupProgramTopic* STDMETHODCALLTYPE AddTopic(uint64_t id) = 0;
  // The first topic in list order with that id, or null.
  virtual ITgroupProgramTopic* STDMETHODCALLTYPE GetTopic(uint64_t id) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTopicCount() = 0;
  virtual uint32_t STDMETHODCALLTYPE GetMyselfTopicValue() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfTopicValue(uint32_t value) = 0;
  // The topics in the order added (from the last added with `reverse`), at
  // most `capacity`; 0 for a null array.
  virtual uint32_t STDMETHODCALLTYPE GetAllTopics(ITgroupProgramTopic** array, uint32_t capacity, bool reverse) = 0;
  // Resets and deletes every topic.
  DC_DESTRUCTOR_ENTRY(ITgroupMyselfTopicList)
};

// A unit of a topic: item ids in the order added (duplicates allowed, each
// one reference on its item). Owned by its topic.
struct ITgroupProgramUnit {
  // Id, value and text cleared; every reference given back.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  virtual uint64_t STDMETHODCALLTYPE GetUnitID() = 0;
  virtual void STDMETHODCALLTYPE SetUnitID(uint64_t id) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetUnitValue() = 0;
  virtual void STDMETHODCALLTYPE SetUnitValue(uint64_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetUnitText() = 0;
  // A null text is ignored.
  virtual void STDMETHODCALLTYPE SetUnitText(const char* text) = 0;
  // Takes a reference on the item and appends its id; null, appending
  // nothing, when the manager cannot give the item.
  virtual ITgroupProgramItem* STDMETHODCALLTYPE AddProgramItem(uint64_t id) = 0;
  // Removes every occurrence of the id, one reference given back for each.
  virtual void STDMETHODCALLTYPE RemoveProgramItem(uint64_t id) = 0;
  // The number of ids held, duplicates counted.
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemCount() = 0;
  // The live items of the held ids in order, at most `capacity`; 0 for a
  // null array.
  virtual uint32_t STDMETHODCALLTYPE GetAllProgramItems(ITgroupProgramItem** array, uint32_t capacity) = 0;
  // Frees the ids without giving their references back; the topic gives
  // them back before it deletes a unit.
  DC_DESTRUCTOR_ENTRY(ITgroupProgramUnit)
};

// A channel's course programme, reached through ITgroupChannel's
// GetProgramManager; lives as long as its channel. Owns every item and the
// four lists below, which it hands out as borrowed pointers (never null).
struct ITgroupProgramManager {
  // Resets the four lists, then deletes every item at once, live or
  // retired: no item pointer survives it.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  virtual ITgroupRecentProgramItemList* STDMETHODCALLTYPE GetRecentProgramItemList() = 0;
  virtual ITgroupTotalProgramItemList* STDMETHODCALLTYPE GetTotalProgramItemList() = 0;
  virtual ITgroupProgramTopicList* STDMETHODCALLTYPE GetProgramTopicList() = 0;
  virtual ITgroupMyselfTopicList* STDMETHODCALLTYPE GetMyselfTopicList() = 0;
  // The live item of that id, or null; never a retired item. Deletes
  // retired items whose grace period is over (at most once a minute).
  virtual ITgroupProgramItem* STDMETHODCALLTYPE GetProgramItem(uint64_t id) = 0;
  // The topic list's topic of that id, or null.
  virtual ITgroupProgramTopic* STDMETHODCALLTYPE GetProgramTopic(uint64_t topicId) = 0;
  DC_DESTRUCTOR_ENTRY(ITgroupProgramManager)
};

#endif  // DATACENTER_DC_PROGRAMS_H_
