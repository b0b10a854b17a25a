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
  virtual uint64_t GetProgramItemID() = 0;
  virtual void SetProgramItemID(uint64_t id) = 0;
  virtual bool IsProgramItemValid() = 0;
  virtual void SetProgramItemValid(bool valid) = 0;
  // The class translated for the host: 0 -> 1, 1 -> 2, 2 -> 3, else 0xFFFFFF.
  virtual uint32_t GetProgramItemClassCode() = 0;
  // The status translated: 0 -> 3, 10 -> 2, 11 -> 1, else 0xFFFFFF.
  virtual uint32_t GetProgramItemStatusCode() = 0;
  // The mode translated: 1 -> 1, 2 -> 2, else 0xFFFFFF.
  virtual uint32_t GetProgramItemModeCode() = 0;
  virtual uint64_t GetProgramItemValueA() = 0;
  virtual void SetProgramItemValueA(uint64_t value) = 0;
  virtual const char* GetProgramItemTextA() = 0;
  virtual void SetProgramItemTextA(const char* text) = 0;
  virtual const char* GetProgramItemTextB() = 0;
  virtual void SetProgramItemTextB(const char* text) = 0;
  virtual const char* GetProgramItemTextC() = 0;
  virtual void SetProgramItemTextC(const char* text) = 0;
  virtual const char* GetProgramItemTextD() = 0;
  virtual void SetProgramItemTextD(const char* text) = 0;
  virtual const char* GetProgramItemTextE() = 0;
  virtual void SetProgramItemTextE(const char* text) = 0;
  virtual uint32_t GetProgramItemMode() = 0;
  virtual void SetProgramItemMode(uint32_t mode) = 0;
  // 0 means the lesson is not yet under way (the recent list's next-item
  // search looks only at such items).
  virtual uint8_t GetProgramItemStatus() = 0;
  virtual void SetProgramItemStatus(uint8_t status) = 0;
  virtual uint8_t GetProgramItemClass() = 0;
  virtual void SetProgramItemClass(uint8_t itemClass) = 0;
  virtual uint8_t GetProgramItemFlagA() = 0;
  virtual void SetProgramItemFlagA(uint8_t flag) = 0;
  virtual uint32_t GetProgramItemValueB() = 0;
  virtual void SetProgramItemValueB(uint32_t value) = 0;
  virtual const char* GetProgramItemTextF() = 0;
  virtual void SetProgramItemTextF(const char* text) = 0;
  virtual const char* GetProgramItemTextG() = 0;
  virtual void SetProgramItemTextG(const char* text) = 0;
  virtual const char* GetProgramItemTextH() = 0;
  virtual void SetProgramItemTextH(const char* text) = 0;
  // Seconds; 0 is unset.
  virtual uint64_t GetStartTime() = 0;
  virtual void SetStartTime(uint64_t seconds) = 0;
  virtual void SetProgramItemLabelA(const char* label) = 0;
  // Seconds; 0 is unset, and an item without an end is never in a window.
  virtual uint64_t GetEndTime() = 0;
  virtual void SetEndTime(uint64_t seconds) = 0;
  virtual void SetProgramItemLabelB(const char* label) = 0;
  virtual const char* GetProgramItemLabelA() = 0;
  virtual const char* GetProgramItemLabelB() = 0;
  virtual uint8_t GetProgramItemFlagB() = 0;
  virtual void SetProgramItemFlagB(uint8_t flag) = 0;
  virtual uint32_t GetProgramItemValueC() = 0;
  virtual void SetProgramItemValueC(uint32_t value) = 0;
  virtual void SetProgramItemLabelC(const char* label) = 0;
  virtual const char* GetProgramItemLabelC() = 0;
  virtual uint64_t GetProgramItemValueD() = 0;
  virtual void SetProgramItemValueD(uint64_t value) = 0;
  virtual void SetProgramItemLabelD(const char* label) = 0;
  virtual uint64_t GetProgramItemValueE() = 0;
  virtual void SetProgramItemValueE(uint64_t value) = 0;
  virtual void SetProgramItemLabelE(const char* label) = 0;
  virtual const char* GetProgramItemLabelD() = 0;
  virtual const char* GetProgramItemLabelE() = 0;
  virtual uint64_t GetProgramItemValueF() = 0;
  virtual void SetProgramItemValueF(uint64_t value) = 0;
  virtual uint64_t GetProgramItemValueG() = 0;
  virtual void SetProgramItemValueG(uint64_t value) = 0;
  virtual const char* GetProgramItemTextI() = 0;
  virtual void SetProgramItemTextI(const char* text) = 0;
  virtual uint32_t GetProgramItemValueH() = 0;
  virtual void SetProgramItemValueH(uint32_t value) = 0;
  virtual uint32_t GetProgramItemValueI() = 0;
  virtual void SetProgramItemValueI(uint32_t value) = 0;
  virtual uint32_t GetProgramItemValueJ() = 0;
  virtual void SetProgramItemValueJ(uint32_t value) = 0;
  virtual uint8_t GetProgramItemFlagC() = 0;
  virtual void SetProgramItemFlagC(uint8_t flag) = 0;
  virtual uint8_t GetProgramItemFlagD() = 0;
  virtual void SetProgramItemFlagD(uint8_t flag) = 0;
  // True when the lesson starts within 10 minutes of `now` (or has started)
  // and has not ended: start <= now + 600 and now < end.
  virtual bool IsInWindow10Minutes(uint32_t now) = 0;
  // The same with 5 minutes.
  virtual bool IsInWindow5Minutes(uint32_t now) = 0;
  // The same with the given number of minutes.
  virtual bool IsInWindowMinutes(uint32_t now, uint32_t minutes) = 0;
  // True when the end time lies before `now`.
  virtual bool IsEndedBefore(uint32_t now) = 0;
  // Seconds from `now` to the start; 0 once the start is reached.
  virtual uint64_t GetSecondsToStart(uint32_t now) = 0;
  virtual double GetProgramItemReal() = 0;
  virtual void SetProgramItemReal(double value) = 0;
  virtual uint32_t GetProgramItemValueK() = 0;
  virtual void SetProgramItemValueK(uint32_t value) = 0;
  virtual uint32_t GetProgramItemValueL() = 0;
  virtual void SetProgramItemValueL(uint32_t value) = 0;
  virtual uint8_t GetProgramItemFlagE() = 0;
  virtual void SetProgramItemFlagE(uint8_t flag) = 0;
  virtual uint32_t GetProgramItemValueM() = 0;
  virtual void SetProgramItemValueM(uint32_t value) = 0;
  virtual uint64_t GetProgramItemValueN() = 0;
  virtual void SetProgramItemValueN(uint64_t value) = 0;
  virtual uint32_t GetProgramItemValueO() = 0;
  virtual void SetProgramItemValueO(uint32_t value) = 0;
  virtual uint32_t GetProgramItemValueP() = 0;
  virtual void SetProgramItemValueP(uint32_t value) = 0;
  virtual ~ITgroupProgramItem() {}
};

// The manager's side for the holders of item ids: the lists, topics and
// units of the programme call it to take, give back and look up references.
// Hosts have no use for it. It has no destructor entry: the manager behind
// it is destroyed by its channel, never through this interface.
struct ITgroupProgramItemMgr {
  // Takes one reference on the item of that id, reviving it if it is
  // retired or creating it if there is none. Null, changing nothing, only
  // when a new item cannot be created.
  virtual ITgroupProgramItem* AddProgramItem(uint64_t id) = 0;
  // Gives one reference back; the item retires when none is left. An id
  // without a live item is ignored.
  virtual void ReleaseProgramItem(uint64_t id) = 0;
  // The live item of that id, or null; never a retired item.
  virtual ITgroupProgramItem* GetProgramItem(uint64_t id) = 0;
  // Writes the live items of `ids`, in their order and skipping ids without
  // one, into `array` up to `capacity`; returns the number written (0 for a
  // null array).
  virtual uint32_t GetProgramItems(const std::vector<uint64_t>& ids, ITgroupProgramItem** array, uint32_t capacity) = 0;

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
  virtual void Reset() = 0;
  // Takes a reference on the item and appends its id; null, appending
  // nothing, when the manager cannot give the item.
  virtual ITgroupProgramItem* AddProgramItem(uint64_t id) = 0;
  // The number of ids held, duplicates counted.
  virtual uint32_t GetProgramItemCount() = 0;
  // The live items of the held ids in list order, at most `capacity`; 0 for
  // a null array.
  virtual uint32_t GetAllProgramItems(ITgroupProgramItem** array, uint32_t capacity) = 0;
  // With `useStored` the stored 5-minute id. Otherwise the first held item
  // (in list order) whose status is 0, whose start and end are set and
  // whose start is before now + 5 minutes; the stored id when none is.
  virtual uint64_t GetNextItemWithin5(uint32_t now, bool useStored) = 0;
  virtual void SetNextItemWithin5(uint64_t id) = 0;
  // The same with 10 minutes and the stored 10-minute id.
  virtual uint64_t GetNextItemWithin10(uint32_t now, bool useStored) = 0;
  virtual void SetNextItemWithin10(uint64_t id) = 0;
  // True when the 10-minute search finds `id`; with no item found it is
  // true for id 0.
  virtual bool IsNextItemWithin10(uint32_t now, uint64_t id) = 0;
  virtual uint8_t GetRecentFlag() = 0;
  virtual void SetRecentFlag(uint8_t flag) = 0;
  // 0 and 1 store 10.
  virtual void SetRecentCount(uint32_t count) = 0;
  // 0 on a new list, 10 after Reset.
  virtual uint32_t GetRecentCount() = 0;
  virtual ~ITgroupRecentProgramItemList() {}
};

// The whole programme: item ids in the order added (duplicates allowed,
// each one reference on its item). Embedded in the manager.
struct ITgroupTotalProgramItemList {
  // Values A and B 0, flag 0; gives every reference back and empties the list.
  virtual void Reset() = 0;
  // As the recent list's.
  virtual ITgroupProgramItem* AddProgramItem(uint64_t id) = 0;
  // Removes every occurrence of the id, one reference given back for each;
  // the other ids keep their order.
  virtual void RemoveProgramItem(uint64_t id) = 0;
  virtual uint32_t GetProgramItemCount() = 0;
  // As the recent list's.
  virtual uint32_t GetAllProgramItems(ITgroupProgramItem** array, uint32_t capacity) = 0;
  virtual uint32_t GetTotalValueA() = 0;
  virtual void SetTotalValueA(uint32_t value) = 0;
  virtual uint32_t GetTotalValueB() = 0;
  virtual void SetTotalValueB(uint32_t value) = 0;
  virtual uint8_t GetTotalFlag() = 0;
  virtual void SetTotalFlag(uint8_t flag) = 0;
  virtual ~ITgroupTotalProgramItemList() {}
};

// A part of the programme, made of units kept by unit id and listed in the
// order they were first added. Owned by a topic list; owns its units.
// Setters of texts ignore a null text.
struct ITgroupProgramTopic {
  // Id, value A, C and E, flags A to E and texts A to G back to 0 or empty,
  // value B to 2; every unit gives its references back and is deleted.
  // Long values A and B and values D and F keep their values.
  virtual void Reset() = 0;
  virtual uint32_t GetTopicValueA() = 0;
  virtual void SetTopicValueA(uint32_t value) = 0;
  virtual uint64_t GetTopicID() = 0;
  virtual void SetTopicID(uint64_t id) = 0;
  virtual const char* GetTopicTextA() = 0;
  // Keeps the text only up to its last "?" (an address loses its query).
  virtual void SetTopicTextA(const char* text) = 0;
  virtual const char* GetTopicTextB() = 0;
  virtual void SetTopicTextB(const char* text) = 0;
  virtual const char* GetTopicTextC() = 0;
  virtual void SetTopicTextC(const char* text) = 0;
  // 2 on a new or reset topic.
  virtual uint32_t GetTopicValueB() = 0;
  virtual void SetTopicValueB(uint32_t value) = 0;
  virtual uint32_t GetTopicValueC() = 0;
  virtual void SetTopicValueC(uint32_t value) = 0;
  virtual const char* GetTopicTextD() = 0;
  virtual void SetTopicTextD(const char* text) = 0;
  virtual const char* GetTopicTextE() = 0;
  virtual void SetTopicTextE(const char* text) = 0;
  virtual const char* GetTopicTextF() = 0;
  virtual void SetTopicTextF(const char* text) = 0;
  virtual uint64_t GetTopicLongValueA() = 0;
  virtual void SetTopicLongValueA(uint64_t value) = 0;
  virtual const char* GetTopicTextG() = 0;
  virtual void SetTopicTextG(const char* text) = 0;
  virtual uint64_t GetTopicLongValueB() = 0;
  virtual void SetTopicLongValueB(uint64_t value) = 0;
  virtual uint32_t GetTopicValueD() = 0;
  virtual void SetTopicValueD(uint32_t value) = 0;
  virtual uint8_t GetTopicFlagA() = 0;
  virtual void SetTopicFlagA(uint8_t flag) = 0;
  virtual uint8_t GetTopicFlagB() = 0;
  virtual void SetTopicFlagB(uint8_t flag) = 0;
  virtual uint8_t GetTopicFlagC() = 0;
  virtual void SetTopicFlagC(uint8_t flag) = 0;
  virtual uint32_t GetTopicValueE() = 0;
  virtual void SetTopicValueE(uint32_t value) = 0;
  virtual uint8_t GetTopicFlagD() = 0;
  virtual void SetTopicFlagD(uint8_t flag) = 0;
  virtual uint32_t GetTopicValueF() = 0;
  virtual void SetTopicValueF(uint32_t value) = 0;
  // The unit of that id, created when absent; null when it cannot be
  // created or the topic belongs to no manager.
  virtual ITgroupProgramUnit* AddUnit(uint64_t id) = 0;
  // The unit of that id or null.
  virtual ITgroupProgramUnit* GetUnit(uint64_t id) = 0;
  virtual uint32_t GetUnitCount() = 0;
  // The units in the order first added, at most `capacity`; 0 for a null
  // array.
  virtual uint32_t GetAllUnits(ITgroupProgramUnit** array, uint32_t capacity) = 0;
  // Every unit gives its references back and is deleted.
  virtual void ClearUnits() = 0;
  virtual uint8_t GetTopicFlagE() = 0;
  virtual void SetTopicFlagE(uint8_t flag) = 0;
  // Frees the units without giving their references back; owners Reset a
  // topic before they delete it.
  virtual ~ITgroupProgramTopic() {}
};

// The topics of the programme by topic id. Embedded in the manager; owns
// its topics, and a topic removed or reset away gives back every reference
// its units held.
struct ITgroupProgramTopicList {
  // Value A 0 (B and C keep theirs); every topic is reset and deleted.
  virtual void Reset() = 0;
  virtual uint32_t GetTopicListValueA() = 0;
  virtual void SetTopicListValueA(uint32_t value) = 0;
  virtual uint32_t GetTopicListValueB() = 0;
  virtual void SetTopicListValueB(uint32_t value) = 0;
  virtual uint32_t GetTopicListValueC() = 0;
  virtual void SetTopicListValueC(uint32_t value) = 0;
  // The topic of that id, created when absent; null, storing nothing, when
  // it cannot be created.
  virtual ITgroupProgramTopic* AddTopic(uint64_t id) = 0;
  // Resets and deletes the topic; an absent id changes nothing.
  virtual void RemoveTopic(uint64_t id) = 0;
  // The topic of that id or null.
  virtual ITgroupProgramTopic* GetTopic(uint64_t id) = 0;
  virtual uint32_t GetTopicCount() = 0;
  // The topics in ascending id (descending with `reverse`), at most
  // `capacity`; 0 for a null array.
  virtual uint32_t GetAllTopics(ITgroupProgramTopic** array, uint32_t capacity, bool reverse) = 0;
  // Resets and deletes every topic.
  virtual ~ITgroupProgramTopicList() {}
};

// The signed-in user's own topics, in the order added. Embedded in the
// manager; owns its topics. Topics leave it only through Reset.
struct ITgroupMyselfTopicList {
  // Every topic is reset and deleted; the own topic value keeps its value.
  virtual void Reset() = 0;
  // The first topic in list order with that id, or a new one appended;
  // null, appending nothing, when it cannot be created.
  virtual ITgroupProgramTopic* AddTopic(uint64_t id) = 0;
  // The first topic in list order with that id, or null.
  virtual ITgroupProgramTopic* GetTopic(uint64_t id) = 0;
  virtual uint32_t GetTopicCount() = 0;
  virtual uint32_t GetMyselfTopicValue() = 0;
  virtual void SetMyselfTopicValue(uint32_t value) = 0;
  // The topics in the order added (from the last added with `reverse`), at
  // most `capacity`; 0 for a null array.
  virtual uint32_t GetAllTopics(ITgroupProgramTopic** array, uint32_t capacity, bool reverse) = 0;
  // Resets and deletes every topic.
  virtual ~ITgroupMyselfTopicList() {}
};

// A unit of a topic: item ids in the order added (duplicates allowed, each
// one reference on its item). Owned by its topic.
struct ITgroupProgramUnit {
  // Id, value and text cleared; every reference given back.
  virtual void Reset() = 0;
  virtual uint64_t GetUnitID() = 0;
  virtual void SetUnitID(uint64_t id) = 0;
  virtual uint64_t GetUnitValue() = 0;
  virtual void SetUnitValue(uint64_t value) = 0;
  virtual const char* GetUnitText() = 0;
  // A null text is ignored.
  virtual void SetUnitText(const char* text) = 0;
  // Takes a reference on the item and appends its id; null, appending
  // nothing, when the manager cannot give the item.
  virtual ITgroupProgramItem* AddProgramItem(uint64_t id) = 0;
  // Removes every occurrence of the id, one reference given back for each.
  virtual void RemoveProgramItem(uint64_t id) = 0;
  // The number of ids held, duplicates counted.
  virtual uint32_t GetProgramItemCount() = 0;
  // The live items of the held ids in order, at most `capacity`; 0 for a
  // null array.
  virtual uint32_t GetAllProgramItems(ITgroupProgramItem** array, uint32_t capacity) = 0;
  // Frees the ids without giving their references back; the topic gives
  // them back before it deletes a unit.
  virtual ~ITgroupProgramUnit() {}
};

// A channel's course programme, reached through ITgroupChannel's
// GetProgramManager; lives as long as its channel. Owns every item and the
// four lists below, which it hands out as borrowed pointers (never null).
struct ITgroupProgramManager {
  // Resets the four lists, then deletes every item at once, live or
  // retired: no item pointer survives it.
  virtual void Reset() = 0;
  virtual ITgroupRecentProgramItemList* GetRecentProgramItemList() = 0;
  virtual ITgroupTotalProgramItemList* GetTotalProgramItemList() = 0;
  virtual ITgroupProgramTopicList* GetProgramTopicList() = 0;
  virtual ITgroupMyselfTopicList* GetMyselfTopicList() = 0;
  // The live item of that id, or null; never a retired item. Deletes
  // retired items whose grace period is over (at most once a minute).
  virtual ITgroupProgramItem* GetProgramItem(uint64_t id) = 0;
  // The topic list's topic of that id, or null.
  virtual ITgroupProgramTopic* GetProgramTopic(uint64_t topicId) = 0;
  virtual ~ITgroupProgramManager() {}
};

#endif  // DATACENTER_DC_PROGRAMS_H_
