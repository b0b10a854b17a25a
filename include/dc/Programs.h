/// @file
/// The course programme of a class: the programme manager, its items, the
/// recent and total item lists, topics, topic lists and units.
///
/// Every channel embeds one programme manager (ITgroupChannel's
/// GetProgramManager), which owns every programme item of the class and four
/// lists: the recent list and the total list hold items, the topic list and the
/// own topic list hold topics, each topic owns units and each unit holds items.
/// Lists and units hold item ids only; each id held is one reference on the
/// manager's single item of that id, and an item whose last reference goes is
/// retired rather than deleted (see ITgroupProgramManager).
///
/// Ids of items, topics and units are unsigned 64-bit numbers. Programme times
/// are 64-bit seconds, compared with a current time in 32-bit seconds that the
/// caller passes as `now`. Every pointer handed out is borrowed: never delete
/// one. Texts returned are owned by the entity, never null, valid until that
/// text is next set or the entity is deleted. Call from one thread at a time.
#ifndef DATACENTER_DC_PROGRAMS_H_
#define DATACENTER_DC_PROGRAMS_H_

#include <stdint.h>

#include <vector>

#include "dc/Fwd.h"

/// One scheduled lesson of the programme: an id, start and end times, and
/// texts, labels, numbers and flags that the host fills from the server's
/// programme data and whose meaning it assigns. The item computes only the
/// three codes and the window tests from them.
///
/// Created, shared and deleted only by the programme manager; the host gets
/// borrowed pointers from ITgroupProgramManager::GetProgramItem and from the
/// AddProgramItem and GetAllProgramItems of the lists and units. A pointer
/// stays valid while a list or unit holds the item's id and for at least 5
/// seconds after the last one lets go, and never after the manager's Reset (see
/// ITgroupProgramManager). A retired item keeps its fields, so that adding its
/// id again brings it back as it was.
struct ITgroupProgramItem {
  /// The id the manager keeps the item under: it writes the id on creation and
  /// again on revival.
  virtual uint64_t STDMETHODCALLTYPE GetProgramItemID() = 0;
  /// Changes the field only: the manager, the lists and their look-ups keep the
  /// item under the id it was added with.
  virtual void STDMETHODCALLTYPE SetProgramItemID(uint64_t id) = 0;
  /// false on a new item: the component never sets it true, the host does when
  /// it fills the item. The manager sets it false when it retires the item, and
  /// a revived item keeps it false until the host sets it again.
  virtual bool STDMETHODCALLTYPE IsProgramItemValid() = 0;
  /// Stored as given.
  virtual void STDMETHODCALLTYPE SetProgramItemValid(bool valid) = 0;
  /// The class translated for the host: 0 -> 1, 1 -> 2, 2 -> 3, any other ->
  /// 0xFFFFFF. A new item (class 0) gives 1.
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemClassCode() = 0;
  /// The status translated: 0 -> 3, 10 -> 2, 11 -> 1, any other -> 0xFFFFFF. A
  /// new item (status 0) gives 3.
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemStatusCode() = 0;
  /// The mode translated: 1 -> 1, 2 -> 2, any other -> 0xFFFFFF. A new item
  /// (mode 0) gives 0xFFFFFF.
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemModeCode() = 0;
  /// @name Fields of the lesson
  /// Plain fields of the host's, stored as given: 0 or "" on a new item and
  /// kept through retirement and revival. The setters of texts A to I copy the
  /// text and ignore a null one; the setters of labels A to E copy the label
  /// and take null as "", emptying it.
  ///@{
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
  /// 0 means the lesson is not yet under way: the recent list's next-item
  /// search considers only such items.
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
  /// Seconds; 0 is unset. The recent list's search skips an item without a
  /// start; the window tests treat it as long started.
  virtual uint64_t STDMETHODCALLTYPE GetStartTime() = 0;
  virtual void STDMETHODCALLTYPE SetStartTime(uint64_t seconds) = 0;
  virtual void STDMETHODCALLTYPE SetProgramItemLabelA(const char* label) = 0;
  /// Seconds; 0 is unset: such an item is never in a window, has ended before
  /// any `now` above 0, and the recent list's search skips it.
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
  ///@}
  /// True when the lesson starts within 10 minutes of `now` (or has started)
  /// and has not ended: start <= now + 600 and now < end, in 64 bits.
  virtual bool STDMETHODCALLTYPE IsInWindow10Minutes(uint32_t now) = 0;
  /// The same with 5 minutes: start <= now + 300 and now < end.
  virtual bool STDMETHODCALLTYPE IsInWindow5Minutes(uint32_t now) = 0;
  /// The same with the given number of minutes: start <= now + minutes * 60 and
  /// now < end, computed in 64 bits so that neither side wraps.
  virtual bool STDMETHODCALLTYPE IsInWindowMinutes(uint32_t now, uint32_t minutes) = 0;
  /// True when the end time lies before `now` (end < now); an item without an
  /// end (0) has ended before any `now` above 0.
  virtual bool STDMETHODCALLTYPE IsEndedBefore(uint32_t now) = 0;
  /// Seconds from `now` to the start; 0 once the start is reached, and 0 for an
  /// item without a start.
  virtual uint64_t STDMETHODCALLTYPE GetSecondsToStart(uint32_t now) = 0;
  /// @name More fields of the lesson
  /// Plain values of the host's, stored as given: 0 on a new item and kept
  /// through retirement and revival.
  ///@{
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
  ///@}
  DC_DESTRUCTOR_ENTRY(ITgroupProgramItem)
};

/// The programme manager's second interface, for the holders of item ids: the
/// lists, topics and units call it to take, give back and look up references.
/// No operation hands it to a host, and a host has no use for it: a reference
/// taken or given here directly is one that no list accounts for.
///
/// It is the same object as ITgroupProgramManager, valid as long as the
/// channel. It has no destructor entry: the channel destroys the manager, never
/// through this interface.
struct ITgroupProgramItemMgr {
  /// Takes one reference on the item of that id and returns it: the live item,
  /// else the retired one brought back with its fields as they were, else a new
  /// item (every field 0 or "") with that id. The item's id field is set to
  /// `id` in the last two cases. Null, changing nothing, only when a new item
  /// cannot be created.
  virtual ITgroupProgramItem* STDMETHODCALLTYPE AddProgramItem(uint64_t id) = 0;
  /// Gives one reference back. When none is left the item retires: its valid
  /// flag turns false, look-ups no longer find it, and a later look-up deletes
  /// it once it has been retired for 5 seconds. An id without a live item is
  /// ignored.
  virtual void STDMETHODCALLTYPE ReleaseProgramItem(uint64_t id) = 0;
  /// The same as ITgroupProgramManager::GetProgramItem: the live item of that
  /// id, or null; never a retired item.
  virtual ITgroupProgramItem* STDMETHODCALLTYPE GetProgramItem(uint64_t id) = 0;
  /// Writes the live items of `ids`, in their order and skipping ids without
  /// one, into `array` until `capacity` are written; returns the number written
  /// (0 for a null array or no ids). Each id is a look-up, so this too may
  /// delete retired items. `ids` is read, not changed: a vector's first and
  /// one-past-last pointers (a C host passes a DcUInt64Vector).
  virtual uint32_t STDMETHODCALLTYPE GetProgramItems(const std::vector<uint64_t>& ids, ITgroupProgramItem** array, uint32_t capacity) = 0;

 protected:
  /// Protected and not virtual: nothing is deleted through this interface.
  ~ITgroupProgramItemMgr() {}
};

/// The lessons near the present, as the server sends them, from which the list
/// picks the next lesson about to start.
///
/// Embedded in the programme manager
/// (ITgroupProgramManager::GetRecentProgramItemList): never null, valid as long
/// as the channel. It holds item ids in the order added, duplicates allowed,
/// each one reference on the manager's item; it neither sorts them nor reads
/// the items except for the next-item search. Ids leave it only through Reset,
/// which the manager's Reset calls.
struct ITgroupRecentProgramItemList {
  /// Recent flag 0, both stored next ids 0, recent count 10; then gives back
  /// one reference per held id, in list order (an item no other holder refers
  /// to retires), and empties the list.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  /// Takes one reference on the item of that id through the manager (creating
  /// it, or reviving a retired one as it was) and appends the id; returns the
  /// item. Adding an id again appends it again and takes another reference.
  /// Null, appending nothing, when the item cannot be created.
  virtual ITgroupProgramItem* STDMETHODCALLTYPE AddProgramItem(uint64_t id) = 0;
  /// The number of ids held, duplicates counted.
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemCount() = 0;
  /// Writes the items of the held ids in list order, duplicates included, at
  /// most `capacity`; returns the number written, 0 for a null array. Every
  /// held id has its item, since the list holds a reference on it.
  virtual uint32_t STDMETHODCALLTYPE GetAllProgramItems(ITgroupProgramItem** array, uint32_t capacity) = 0;
  /// The next lesson to start within 5 minutes. With `useStored`, the id
  /// last given to SetNextItemWithin5, without looking at the items.
  /// Otherwise the first held id in list order (not the soonest start) whose
  /// item has status 0, a start and an end (both not 0), a start within 32
  /// bits, and start < now + 300 (a 32-bit sum); a lesson whose start has
  /// passed still qualifies while its status is 0. When none qualifies, the
  /// stored id. The result is not stored.
  virtual uint64_t STDMETHODCALLTYPE GetNextItemWithin5(uint32_t now, bool useStored) = 0;
  /// Stores the id GetNextItemWithin5 falls back on; 0 on a new list and after
  /// Reset. Not checked against the held ids.
  virtual void STDMETHODCALLTYPE SetNextItemWithin5(uint64_t id) = 0;
  /// The same as GetNextItemWithin5 with 10 minutes (start < now + 600) and the
  /// stored 10-minute id.
  virtual uint64_t STDMETHODCALLTYPE GetNextItemWithin10(uint32_t now, bool useStored) = 0;
  /// Stores the id GetNextItemWithin10 falls back on; 0 on a new list and after
  /// Reset.
  virtual void STDMETHODCALLTYPE SetNextItemWithin10(uint64_t id) = 0;
  /// True when the 10-minute search, ignoring the stored id, finds `id`; when
  /// no held item qualifies it is true exactly for id 0.
  virtual bool STDMETHODCALLTYPE IsNextItemWithin10(uint32_t now, uint64_t id) = 0;
  /// @name Recent flag
  /// A byte of the host's: 0 on a new list and after Reset.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetRecentFlag() = 0;
  virtual void STDMETHODCALLTYPE SetRecentFlag(uint8_t flag) = 0;
  ///@}
  /// A count of the host's, stored as given except that 0 and 1 store 10.
  virtual void STDMETHODCALLTYPE SetRecentCount(uint32_t count) = 0;
  /// 0 on a new list, 10 after Reset, otherwise as last set.
  virtual uint32_t STDMETHODCALLTYPE GetRecentCount() = 0;
  DC_DESTRUCTOR_ENTRY(ITgroupRecentProgramItemList)
};

/// The whole programme: item ids in the order added, duplicates allowed, each
/// one reference on the manager's item.
///
/// Embedded in the programme manager
/// (ITgroupProgramManager::GetTotalProgramItemList): never null, valid as long
/// as the channel. Ids leave it through RemoveProgramItem and Reset, which the
/// manager's Reset calls.
struct ITgroupTotalProgramItemList {
  /// Values A and B 0, flag 0; then gives back one reference per held id, in
  /// list order, and empties the list.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  /// As ITgroupRecentProgramItemList::AddProgramItem: one more reference and
  /// the id appended, or null, appending nothing, when the item cannot be
  /// created.
  virtual ITgroupProgramItem* STDMETHODCALLTYPE AddProgramItem(uint64_t id) = 0;
  /// Removes every occurrence of the id, giving back one reference for each
  /// (the item retires when no other holder refers to it); the other ids keep
  /// their order. An id not held changes nothing.
  virtual void STDMETHODCALLTYPE RemoveProgramItem(uint64_t id) = 0;
  /// The number of ids held, duplicates counted.
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemCount() = 0;
  /// As ITgroupRecentProgramItemList::GetAllProgramItems: the items in list
  /// order, duplicates included, at most `capacity`; 0 for a null array.
  virtual uint32_t STDMETHODCALLTYPE GetAllProgramItems(ITgroupProgramItem** array, uint32_t capacity) = 0;
  /// @name Total values and flag
  /// Plain values of the host's: 0 on a new list and after Reset.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetTotalValueA() = 0;
  virtual void STDMETHODCALLTYPE SetTotalValueA(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTotalValueB() = 0;
  virtual void STDMETHODCALLTYPE SetTotalValueB(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTotalFlag() = 0;
  virtual void STDMETHODCALLTYPE SetTotalFlag(uint8_t flag) = 0;
  ///@}
  DC_DESTRUCTOR_ENTRY(ITgroupTotalProgramItemList)
};

/// A part of the programme: texts, values and flags of the host's, and the
/// units that make it up, kept by unit id and listed in the order first added.
///
/// Created by a topic list's AddTopic and owned by that list; valid until the
/// list removes it (ITgroupProgramTopicList::RemoveTopic) or resets, or the
/// manager resets, or the channel goes. It owns its units; before a list
/// deletes a topic it resets it, so that the units give back their references.
struct ITgroupProgramTopic {
  /// Value A, C and E, flags A to E and the id 0, texts A to G emptied, value B
  /// back to 2; then ClearUnits. Long values A and B and values D and F keep
  /// their values.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  /// @name Fields of the topic
  /// Plain fields of the host's, stored as given: 0 or "" on a new topic,
  /// except value B, which is 2. Text setters copy the text and ignore a null
  /// one. Reset clears all but long values A and B and values D and F.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetTopicValueA() = 0;
  virtual void STDMETHODCALLTYPE SetTopicValueA(uint32_t value) = 0;
  /// The id the list added the topic under (the list writes it on creation).
  virtual uint64_t STDMETHODCALLTYPE GetTopicID() = 0;
  /// The topic list keeps the topic under the id it was added with; the own
  /// topic list finds its topics by this field, so a changed id moves the topic
  /// there.
  virtual void STDMETHODCALLTYPE SetTopicID(uint64_t id) = 0;
  virtual const char* STDMETHODCALLTYPE GetTopicTextA() = 0;
  /// Keeps only the characters before the text's last "?": an address loses its
  /// query. A text without "?" is kept whole; null is ignored.
  virtual void STDMETHODCALLTYPE SetTopicTextA(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetTopicTextB() = 0;
  virtual void STDMETHODCALLTYPE SetTopicTextB(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetTopicTextC() = 0;
  virtual void STDMETHODCALLTYPE SetTopicTextC(const char* text) = 0;
  /// 2 on a new or reset topic.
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
  ///@}
  /// The unit of that id, or a new one (id set, value 0, text "", no items)
  /// appended to the unit order; null, adding nothing, when it cannot be
  /// created.
  virtual ITgroupProgramUnit* STDMETHODCALLTYPE AddUnit(uint64_t id) = 0;
  /// The unit of that id, or null; creates nothing.
  virtual ITgroupProgramUnit* STDMETHODCALLTYPE GetUnit(uint64_t id) = 0;
  /// The number of units.
  virtual uint32_t STDMETHODCALLTYPE GetUnitCount() = 0;
  /// Writes the units in the order first added, at most `capacity`; returns the
  /// number written, 0 for a null array.
  virtual uint32_t STDMETHODCALLTYPE GetAllUnits(ITgroupProgramUnit** array, uint32_t capacity) = 0;
  /// Every unit gives back its references (units in ascending id, each in its
  /// own order) and is deleted, invalidating pointers to it. The topic's own
  /// fields stay.
  virtual void STDMETHODCALLTYPE ClearUnits() = 0;
  /// @name Flag E
  /// A byte of the host's: 0 on a new topic and after Reset.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetTopicFlagE() = 0;
  virtual void STDMETHODCALLTYPE SetTopicFlagE(uint8_t flag) = 0;
  ///@}
  DC_DESTRUCTOR_ENTRY(ITgroupProgramTopic)
};

/// The topics of the programme, kept by topic id.
///
/// Embedded in the programme manager
/// (ITgroupProgramManager::GetProgramTopicList): never null, valid as long as
/// the channel. It owns its topics; a topic removed or reset away gives back
/// every reference its units held.
struct ITgroupProgramTopicList {
  /// Value A 0 (values B and C keep theirs); every topic is reset and deleted,
  /// in ascending id. The manager's Reset calls it.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  /// @name Topic list values
  /// Plain values of the host's: 0 on a new list; Reset clears value A only.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetTopicListValueA() = 0;
  virtual void STDMETHODCALLTYPE SetTopicListValueA(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTopicListValueB() = 0;
  virtual void STDMETHODCALLTYPE SetTopicListValueB(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTopicListValueC() = 0;
  virtual void STDMETHODCALLTYPE SetTopicListValueC(uint32_t value) = 0;
  ///@}
  /// The topic stored under that id, or a new one (default fields, that id)
  /// stored under it; null, storing nothing, when it cannot be created.
  virtual ITgroupProgramTopic* STDMETHODCALLTYPE AddTopic(uint64_t id) = 0;
  /// Resets the topic (its units give their references back) and deletes it; an
  /// absent id changes nothing.
  virtual void STDMETHODCALLTYPE RemoveTopic(uint64_t id) = 0;
  /// The topic stored under that id, or null; creates nothing.
  virtual ITgroupProgramTopic* STDMETHODCALLTYPE GetTopic(uint64_t id) = 0;
  /// The number of topics stored.
  virtual uint32_t STDMETHODCALLTYPE GetTopicCount() = 0;
  /// Writes the topics in ascending topic id (descending with `reverse`), at
  /// most `capacity`; returns the number written, 0 for a null array.
  virtual uint32_t STDMETHODCALLTYPE GetAllTopics(ITgroupProgramTopic** array, uint32_t capacity, bool reverse) = 0;
  DC_DESTRUCTOR_ENTRY(ITgroupProgramTopicList)
};

/// The signed-in user's own topics, in the order added.
///
/// Embedded in the programme manager
/// (ITgroupProgramManager::GetMyselfTopicList): never null, valid as long as
/// the channel. It owns its topics, which leave it only through Reset.
struct ITgroupMyselfTopicList {
  /// Every topic is reset (its units give their references back) and deleted,
  /// in list order; the own topic value keeps its value. The manager's Reset
  /// calls it.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  /// The first topic in list order whose id (GetTopicID) is `id`, or a new one
  /// (default fields, that id) appended; null, appending nothing, when it
  /// cannot be created.
  virtual ITgroupProgramTopic* STDMETHODCALLTYPE AddTopic(uint64_t id) = 0;
  /// The first topic in list order whose id is `id`, or null.
  virtual ITgroupProgramTopic* STDMETHODCALLTYPE GetTopic(uint64_t id) = 0;
  /// The number of topics in the list.
  virtual uint32_t STDMETHODCALLTYPE GetTopicCount() = 0;
  /// @name Own topic value
  /// A value of the host's: 0 on a new list; Reset keeps it.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetMyselfTopicValue() = 0;
  virtual void STDMETHODCALLTYPE SetMyselfTopicValue(uint32_t value) = 0;
  ///@}
  /// Writes the topics in the order added (from the last added with `reverse`),
  /// at most `capacity`; returns the number written, 0 for a null array.
  virtual uint32_t STDMETHODCALLTYPE GetAllTopics(ITgroupProgramTopic** array, uint32_t capacity, bool reverse) = 0;
  DC_DESTRUCTOR_ENTRY(ITgroupMyselfTopicList)
};

/// A unit of a topic: an id, a value and a text of the host's, and item ids in
/// the order added (duplicates allowed, each one reference on the manager's
/// item).
///
/// Created by its topic's AddUnit and owned by the topic; valid until the
/// topic's ClearUnits or Reset, or until the topic goes.
struct ITgroupProgramUnit {
  /// Id and value 0, text emptied; then gives back one reference per held id,
  /// in order, and empties the ids. The unit stays in its topic under the id it
  /// was added with.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  /// @name Fields of the unit
  /// Plain fields of the host's: the id the topic added the unit under (the
  /// topic keeps it there whatever is set later), value 0 and text "" on a new
  /// unit. A null text is ignored.
  ///@{
  virtual uint64_t STDMETHODCALLTYPE GetUnitID() = 0;
  virtual void STDMETHODCALLTYPE SetUnitID(uint64_t id) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetUnitValue() = 0;
  virtual void STDMETHODCALLTYPE SetUnitValue(uint64_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetUnitText() = 0;
  virtual void STDMETHODCALLTYPE SetUnitText(const char* text) = 0;
  ///@}
  /// As ITgroupRecentProgramItemList::AddProgramItem: one more reference and
  /// the id appended, or null, appending nothing, when the item cannot be
  /// created.
  virtual ITgroupProgramItem* STDMETHODCALLTYPE AddProgramItem(uint64_t id) = 0;
  /// Removes every occurrence of the id, giving back one reference for each;
  /// the other ids keep their order. An id not held changes nothing.
  virtual void STDMETHODCALLTYPE RemoveProgramItem(uint64_t id) = 0;
  /// The number of ids held, duplicates counted.
  virtual uint32_t STDMETHODCALLTYPE GetProgramItemCount() = 0;
  /// The items of the held ids in order, duplicates included, at most
  /// `capacity`; returns the number written, 0 for a null array.
  virtual uint32_t STDMETHODCALLTYPE GetAllProgramItems(ITgroupProgramItem** array, uint32_t capacity) = 0;
  DC_DESTRUCTOR_ENTRY(ITgroupProgramUnit)
};

/// A channel's course programme, reached through
/// ITgroupChannel::GetProgramManager: embedded in the channel, never null,
/// valid as long as the channel. It owns every programme item of the class and
/// the four lists it hands out.
///
/// Which list holds what: the recent list holds the lessons near the present,
/// from which it picks the next one to start; the total list holds the whole
/// programme; the topic list holds topics by topic id and the own topic list
/// the signed-in user's topics in the order added; each topic owns its units
/// and each unit holds lessons. The lists and units hold only item ids: there
/// is one item per id, shared by every holder that added it.
///
/// Reference counting: each id that a list or unit holds is one reference on
/// the item, taken by the holder's AddProgramItem and given back when the
/// holder removes the id, is reset or is deleted. The first reference creates
/// the item (fields 0 or "", valid flag false) with that id. When the last
/// reference goes the item is retired, not deleted: look-ups (GetProgramItem,
/// and the lists' GetAllProgramItems and next-item searches) no longer find it
/// and its valid flag turns false, but a pointer to it stays valid for at least
/// 5 seconds more, and adding its id again in that time brings back the same
/// item with its fields as they were. A retired item is deleted by the first
/// look-up that comes at least 5 seconds after its retirement; but look-ups
/// walk the retired items at most once a minute, so it may last up to a minute
/// longer, and without look-ups it stays. These times are read from the
/// module's millisecond clock, not from the `now` a host passes.
///
/// Reset (the channel's Reset bit 0x1000000) and the channel's destruction
/// delete every item at once: no item, topic or unit pointer survives them.
struct ITgroupProgramManager {
  /// Resets the recent, total, topic and own topic lists in that order, giving
  /// back every reference, then deletes every item at once, live or retired.
  /// The lists themselves stay.
  virtual void STDMETHODCALLTYPE Reset() = 0;
  /// @name The four lists
  /// Embedded in the manager: never null, the same pointer every time, valid as
  /// long as the channel.
  ///@{
  virtual ITgroupRecentProgramItemList* STDMETHODCALLTYPE GetRecentProgramItemList() = 0;
  virtual ITgroupTotalProgramItemList* STDMETHODCALLTYPE GetTotalProgramItemList() = 0;
  virtual ITgroupProgramTopicList* STDMETHODCALLTYPE GetProgramTopicList() = 0;
  virtual ITgroupMyselfTopicList* STDMETHODCALLTYPE GetMyselfTopicList() = 0;
  ///@}
  /// The live item of that id, or null (for a retired id too); creates nothing
  /// and takes no reference. First deletes the retired items whose grace is
  /// over, at most once a minute.
  virtual ITgroupProgramItem* STDMETHODCALLTYPE GetProgramItem(uint64_t id) = 0;
  /// The topic list's topic of that id (ITgroupProgramTopicList::GetTopic), or
  /// null; the own topic list is not searched.
  virtual ITgroupProgramTopic* STDMETHODCALLTYPE GetProgramTopic(uint64_t topicId) = 0;
  DC_DESTRUCTOR_ENTRY(ITgroupProgramManager)
};

#endif  // DATACENTER_DC_PROGRAMS_H_
