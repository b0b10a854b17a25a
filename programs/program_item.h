// CTgroupProgramItem: one lesson of a class's course programme.
#ifndef DATACENTER_PROGRAMS_PROGRAM_ITEM_H_
#define DATACENTER_PROGRAMS_PROGRAM_ITEM_H_

#include <cstdint>

#include "dc/Programs.h"
#include "frame/text.h"

namespace qz {

// Stores one programme item as a wide set of plain fields behind ITgroupProgramItem, and reports
// to a watcher when its status, start or end is set. The manager creates the item with one
// reference, attaches the watcher through WatchTimes under the item's key, and counts holders with
// AddReference and ReleaseReference. Setters write their member, and the three watched ones then
// pass through NotifyTimes, which does nothing until a watcher is attached. VisitFields lists the
// settable fields for generic readers and writers; the reference count and the watcher are not
// among them.
class CTgroupProgramItem;

namespace state {
// Declared ahead because the friend declaration in the item uses the qualified name, which the
// compiler accepts only for a class already declared in that namespace.
class CStateCodec;
}  // namespace state

// Told when what the recent list's next-item search reads of an item (its
// status, start or end) has been set; `key` is the id the manager keeps the
// item under.
class CProgramItemWatch {
 public:
  // Runs inside the setter, after the new value is stored, so the item already answers with it. It
  // also runs when the value set equals the old one, so an implementation that cares must compare
  // for itself. It should not set the status, start or end of the same item without a guard, as
  // that would call it again.
  virtual void OnProgramItemTimesChanged(uint64_t key, CTgroupProgramItem& item) = 0;

 protected:
  // Protected and not virtual, so nobody can delete a watcher through this interface; an item only
  // borrows the one it is given.
  ~CProgramItemWatch() = default;
};

// Created, shared and deleted only by CTgroupProgramManager, which alone
// reads and changes the reference count (one per id a list or unit holds).
class CTgroupProgramItem final : public ITgroupProgramItem {
 public:
  // A new item starts not valid, with zero times, no watcher and a reference count of 1.
  CTgroupProgramItem() noexcept;

  uint64_t STDMETHODCALLTYPE GetProgramItemID() override { return id_; }
  // Changes only the id the item reports. The key given to WatchTimes stays: an item stored under
  // 7 and then set to id 9 still notifies with key 7.
  void STDMETHODCALLTYPE SetProgramItemID(uint64_t id) override { id_ = id; }
  bool STDMETHODCALLTYPE IsProgramItemValid() override { return valid_; }
  void STDMETHODCALLTYPE SetProgramItemValid(bool valid) override { valid_ = valid; }
  // The three code getters have no setters, so they have no place in VisitFields; the stored
  // class, status and mode have their own accessors below.
  uint32_t STDMETHODCALLTYPE GetProgramItemClassCode() override;
  uint32_t STDMETHODCALLTYPE GetProgramItemStatusCode() override;
  uint32_t STDMETHODCALLTYPE GetProgramItemModeCode() override;
  uint64_t STDMETHODCALLTYPE GetProgramItemValueA() override { return value_a_; }
  void STDMETHODCALLTYPE SetProgramItemValueA(uint64_t value) override { value_a_ = value; }
  // No copy is made here: the pointer is what text_a_ hands out. A caller should copy the
  // characters if it needs them after the text is set again or the item is deleted. The same goes
  // for the other texts and the labels.
  const char* STDMETHODCALLTYPE GetProgramItemTextA() override { return text_a_.c_str(); }
  void STDMETHODCALLTYPE SetProgramItemTextA(const char* text) override { text_a_.Set(text); }
  const char* STDMETHODCALLTYPE GetProgramItemTextB() override { return text_b_.c_str(); }
  void STDMETHODCALLTYPE SetProgramItemTextB(const char* text) override { text_b_.Set(text); }
  const char* STDMETHODCALLTYPE GetProgramItemTextC() override { return text_c_.c_str(); }
  void STDMETHODCALLTYPE SetProgramItemTextC(const char* text) override { text_c_.Set(text); }
  const char* STDMETHODCALLTYPE GetProgramItemTextD() override { return text_d_.c_str(); }
  void STDMETHODCALLTYPE SetProgramItemTextD(const char* text) override { text_d_.Set(text); }
  const char* STDMETHODCALLTYPE GetProgramItemTextE() override { return text_e_.c_str(); }
  void STDMETHODCALLTYPE SetProgramItemTextE(const char* text) override { text_e_.Set(text); }
  uint32_t STDMETHODCALLTYPE GetProgramItemMode() override { return mode_; }
  void STDMETHODCALLTYPE SetProgramItemMode(uint32_t mode) override { mode_ = mode; }
  uint8_t STDMETHODCALLTYPE GetProgramItemStatus() override { return status_; }
  // The status is one of the three values the watcher follows, so this setter does more than
  // store. Writing status_ directly would leave the watcher with an outdated view.
  void STDMETHODCALLTYPE SetProgramItemStatus(uint8_t status) override {
    status_ = status;
    // Comes after the store because the watcher is given the item itself and reads the status from
    // it; called earlier, it would see the old one.
    NotifyTimes();
  }
  uint8_t STDMETHODCALLTYPE GetProgramItemClass() override { return class_; }
  // Sends no notice, as the class is not among the values the next-item search reads. If that
  // search comes to depend on another field, its setter must call NotifyTimes too.
  void STDMETHODCALLTYPE SetProgramItemClass(uint8_t itemClass) override { class_ = itemClass; }
  uint8_t STDMETHODCALLTYPE GetProgramItemFlagA() override { return flag_a_; }
  void STDMETHODCALLTYPE SetProgramItemFlagA(uint8_t flag) override { flag_a_ = flag; }
  uint32_t STDMETHODCALLTYPE GetProgramItemValueB() override { return value_b_; }
  void STDMETHODCALLTYPE SetProgramItemValueB(uint32_t value) override { value_b_ = value; }
  const char* STDMETHODCALLTYPE GetProgramItemTextF() override { return text_f_.c_str(); }
  void STDMETHODCALLTYPE SetProgramItemTextF(const char* text) override { text_f_.Set(text); }
  const char* STDMETHODCALLTYPE GetProgramItemTextG() override { return text_g_.c_str(); }
  void STDMETHODCALLTYPE SetProgramItemTextG(const char* text) override { text_g_.Set(text); }
  const char* STDMETHODCALLTYPE GetProgramItemTextH() override { return text_h_.c_str(); }
  void STDMETHODCALLTYPE SetProgramItemTextH(const char* text) override { text_h_.Set(text); }
  uint64_t STDMETHODCALLTYPE GetStartTime() override { return start_time_; }
  // Start and end are set one at a time, and each notifies. Moving an item from 1000-1600 to
  // 2000-2600 start first shows the watcher 2000-1600 in between, so a watcher must cope with an
  // end before the start.
  void STDMETHODCALLTYPE SetStartTime(uint64_t seconds) override {
    start_time_ = seconds;
    NotifyTimes();
  }
  // The labels go through SetLabel, which turns null into a cleared label, while the text setters
  // pass their pointer on to Set as it is. Setting a label does not touch the time stored beside
  // it, nor does it notify.
  void STDMETHODCALLTYPE SetProgramItemLabelA(const char* label) override { SetLabel(label_a_, label); }
  uint64_t STDMETHODCALLTYPE GetEndTime() override { return end_time_; }
  void STDMETHODCALLTYPE SetEndTime(uint64_t seconds) override {
    end_time_ = seconds;
    NotifyTimes();
  }
  void STDMETHODCALLTYPE SetProgramItemLabelB(const char* label) override { SetLabel(label_b_, label); }
  const char* STDMETHODCALLTYPE GetProgramItemLabelA() override { return label_a_.c_str(); }
  const char* STDMETHODCALLTYPE GetProgramItemLabelB() override { return label_b_.c_str(); }
  uint8_t STDMETHODCALLTYPE GetProgramItemFlagB() override { return flag_b_; }
  void STDMETHODCALLTYPE SetProgramItemFlagB(uint8_t flag) override { flag_b_ = flag; }
  uint32_t STDMETHODCALLTYPE GetProgramItemValueC() override { return value_c_; }
  void STDMETHODCALLTYPE SetProgramItemValueC(uint32_t value) override { value_c_ = value; }
  void STDMETHODCALLTYPE SetProgramItemLabelC(const char* label) override { SetLabel(label_c_, label); }
  const char* STDMETHODCALLTYPE GetProgramItemLabelC() override { return label_c_.c_str(); }
  uint64_t STDMETHODCALLTYPE GetProgramItemValueD() override { return value_d_; }
  void STDMETHODCALLTYPE SetProgramItemValueD(uint64_t value) override { value_d_ = value; }
  void STDMETHODCALLTYPE SetProgramItemLabelD(const char* label) override { SetLabel(label_d_, label); }
  uint64_t STDMETHODCALLTYPE GetProgramItemValueE() override { return value_e_; }
  void STDMETHODCALLTYPE SetProgramItemValueE(uint64_t value) override { value_e_ = value; }
  void STDMETHODCALLTYPE SetProgramItemLabelE(const char* label) override { SetLabel(label_e_, label); }
  const char* STDMETHODCALLTYPE GetProgramItemLabelD() override { return label_d_.c_str(); }
  const char* STDMETHODCALLTYPE GetProgramItemLabelE() override { return label_e_.c_str(); }
  uint64_t STDMETHODCALLTYPE GetProgramItemValueF() override { return value_f_; }
  void STDMETHODCALLTYPE SetProgramItemValueF(uint64_t value) override { value_f_ = value; }
  uint64_t STDMETHODCALLTYPE GetProgramItemValueG() override { return value_g_; }
  void STDMETHODCALLTYPE SetProgramItemValueG(uint64_t value) override { value_g_ = value; }
  const char* STDMETHODCALLTYPE GetProgramItemTextI() override { return text_i_.c_str(); }
  void STDMETHODCALLTYPE SetProgramItemTextI(const char* text) override { text_i_.Set(text); }
  uint32_t STDMETHODCALLTYPE GetProgramItemValueH() override { return value_h_; }
  void STDMETHODCALLTYPE SetProgramItemValueH(uint32_t value) override { value_h_ = value; }
  uint32_t STDMETHODCALLTYPE GetProgramItemValueI() override { return value_i_; }
  void STDMETHODCALLTYPE SetProgramItemValueI(uint32_t value) override { value_i_ = value; }
  uint32_t STDMETHODCALLTYPE GetProgramItemValueJ() override { return value_j_; }
  void STDMETHODCALLTYPE SetProgramItemValueJ(uint32_t value) override { value_j_ = value; }
  uint8_t STDMETHODCALLTYPE GetProgramItemFlagC() override { return flag_c_; }
  void STDMETHODCALLTYPE SetProgramItemFlagC(uint8_t flag) override { flag_c_ = flag; }
  uint8_t STDMETHODCALLTYPE GetProgramItemFlagD() override { return flag_d_; }
  void STDMETHODCALLTYPE SetProgramItemFlagD(uint8_t flag) override { flag_d_ = flag; }
  // The time tests take the current time as an argument, so the caller supplies the clock. It must
  // count seconds from the same origin as the start and end, which are 64 bits wide while now has
  // 32.
  bool STDMETHODCALLTYPE IsInWindow10Minutes(uint32_t now) override;
  bool STDMETHODCALLTYPE IsInWindow5Minutes(uint32_t now) override;
  bool STDMETHODCALLTYPE IsInWindowMinutes(uint32_t now, uint32_t minutes) override;
  bool STDMETHODCALLTYPE IsEndedBefore(uint32_t now) override;
  // The result is unsigned, so it cannot express a start already past: with a start of 100 and now
  // at 160, there is no way to return -60.
  uint64_t STDMETHODCALLTYPE GetSecondsToStart(uint32_t now) override;
  double STDMETHODCALLTYPE GetProgramItemReal() override { return real_; }
  void STDMETHODCALLTYPE SetProgramItemReal(double value) override { real_ = value; }
  uint32_t STDMETHODCALLTYPE GetProgramItemValueK() override { return value_k_; }
  void STDMETHODCALLTYPE SetProgramItemValueK(uint32_t value) override { value_k_ = value; }
  uint32_t STDMETHODCALLTYPE GetProgramItemValueL() override { return value_l_; }
  void STDMETHODCALLTYPE SetProgramItemValueL(uint32_t value) override { value_l_ = value; }
  uint8_t STDMETHODCALLTYPE GetProgramItemFlagE() override { return flag_e_; }
  void STDMETHODCALLTYPE SetProgramItemFlagE(uint8_t flag) override { flag_e_ = flag; }
  uint32_t STDMETHODCALLTYPE GetProgramItemValueM() override { return value_m_; }
  void STDMETHODCALLTYPE SetProgramItemValueM(uint32_t value) override { value_m_ = value; }
  uint64_t STDMETHODCALLTYPE GetProgramItemValueN() override { return value_n_; }
  void STDMETHODCALLTYPE SetProgramItemValueN(uint64_t value) override { value_n_ = value; }
  uint32_t STDMETHODCALLTYPE GetProgramItemValueO() override { return value_o_; }
  void STDMETHODCALLTYPE SetProgramItemValueO(uint32_t value) override { value_o_ = value; }
  uint32_t STDMETHODCALLTYPE GetProgramItemValueP() override { return value_p_; }
  void STDMETHODCALLTYPE SetProgramItemValueP(uint32_t value) override { value_p_ = value; }
  // Not declared virtual here, so delete the item through a CTgroupProgramItem pointer, as a
  // holder of the concrete type can.
  ~CTgroupProgramItem();

  // Calls the visitor with a name, getter and setter for each settable field, in a fixed order
  // that is not the storage order. The values are of type bool, uint8_t, uint32_t, uint64_t,
  // double and const char*, so the visitor's call operator must accept all of them. A new settable
  // field needs a line here to be seen by visitors.
  template <class V>
  static void VisitFields(V&& v) {
    v("ProgramItemID", &ITgroupProgramItem::GetProgramItemID, &ITgroupProgramItem::SetProgramItemID);
    v("ProgramItemValid", &ITgroupProgramItem::IsProgramItemValid, &ITgroupProgramItem::SetProgramItemValid);
    v("ProgramItemValueA", &ITgroupProgramItem::GetProgramItemValueA, &ITgroupProgramItem::SetProgramItemValueA);
    v("ProgramItemTextA", &ITgroupProgramItem::GetProgramItemTextA, &ITgroupProgramItem::SetProgramItemTextA);
    v("ProgramItemTextB", &ITgroupProgramItem::GetProgramItemTextB, &ITgroupProgramItem::SetProgramItemTextB);
    v("ProgramItemTextC", &ITgroupProgramItem::GetProgramItemTextC, &ITgroupProgramItem::SetProgramItemTextC);
    v("ProgramItemTextD", &ITgroupProgramItem::GetProgramItemTextD, &ITgroupProgramItem::SetProgramItemTextD);
    v("ProgramItemTextE", &ITgroupProgramItem::GetProgramItemTextE, &ITgroupProgramItem::SetProgramItemTextE);
    v("ProgramItemMode", &ITgroupProgramItem::GetProgramItemMode, &ITgroupProgramItem::SetProgramItemMode);
    // A visitor that writes through the setters on a watched item notifies three times: here, at
    // StartTime and at EndTime. On a new item, the first notice shows the new status with both
    // times still 0, and only the last shows the full set.
    v("ProgramItemStatus", &ITgroupProgramItem::GetProgramItemStatus, &ITgroupProgramItem::SetProgramItemStatus);
    v("ProgramItemClass", &ITgroupProgramItem::GetProgramItemClass, &ITgroupProgramItem::SetProgramItemClass);
    v("ProgramItemFlagA", &ITgroupProgramItem::GetProgramItemFlagA, &ITgroupProgramItem::SetProgramItemFlagA);
    v("ProgramItemValueB", &ITgroupProgramItem::GetProgramItemValueB, &ITgroupProgramItem::SetProgramItemValueB);
    v("ProgramItemTextF", &ITgroupProgramItem::GetProgramItemTextF, &ITgroupProgramItem::SetProgramItemTextF);
    v("ProgramItemTextG", &ITgroupProgramItem::GetProgramItemTextG, &ITgroupProgramItem::SetProgramItemTextG);
    v("ProgramItemTextH", &ITgroupProgramItem::GetProgramItemTextH, &ITgroupProgramItem::SetProgramItemTextH);
    v("StartTime", &ITgroupProgramItem::GetStartTime, &ITgroupProgramItem::SetStartTime);
    v("ProgramItemLabelA", &ITgroupProgramItem::GetProgramItemLabelA, &ITgroupProgramItem::SetProgramItemLabelA);
    v("EndTime", &ITgroupProgramItem::GetEndTime, &ITgroupProgramItem::SetEndTime);
    v("ProgramItemLabelB", &ITgroupProgramItem::GetProgramItemLabelB, &ITgroupProgramItem::SetProgramItemLabelB);
    v("ProgramItemFlagB", &ITgroupProgramItem::GetProgramItemFlagB, &ITgroupProgramItem::SetProgramItemFlagB);
    v("ProgramItemValueC", &ITgroupProgramItem::GetProgramItemValueC, &ITgroupProgramItem::SetProgramItemValueC);
    v("ProgramItemLabelC", &ITgroupProgramItem::GetProgramItemLabelC, &ITgroupProgramItem::SetProgramItemLabelC);
    v("ProgramItemValueD", &ITgroupProgramItem::GetProgramItemValueD, &ITgroupProgramItem::SetProgramItemValueD);
    v("ProgramItemLabelD", &ITgroupProgramItem::GetProgramItemLabelD, &ITgroupProgramItem::SetProgramItemLabelD);
    v("ProgramItemValueE", &ITgroupProgramItem::GetProgramItemValueE, &ITgroupProgramItem::SetProgramItemValueE);
    v("ProgramItemLabelE", &ITgroupProgramItem::GetProgramItemLabelE, &ITgroupProgramItem::SetProgramItemLabelE);
    v("ProgramItemValueF", &ITgroupProgramItem::GetProgramItemValueF, &ITgroupProgramItem::SetProgramItemValueF);
    v("ProgramItemValueG", &ITgroupProgramItem::GetProgramItemValueG, &ITgroupProgramItem::SetProgramItemValueG);
    v("ProgramItemTextI", &ITgroupProgramItem::GetProgramItemTextI, &ITgroupProgramItem::SetProgramItemTextI);
    v("ProgramItemValueH", &ITgroupProgramItem::GetProgramItemValueH, &ITgroupProgramItem::SetProgramItemValueH);
    v("ProgramItemValueI", &ITgroupProgramItem::GetProgramItemValueI, &ITgroupProgramItem::SetProgramItemValueI);
    v("ProgramItemValueJ", &ITgroupProgramItem::GetProgramItemValueJ, &ITgroupProgramItem::SetProgramItemValueJ);
    v("ProgramItemFlagC", &ITgroupProgramItem::GetProgramItemFlagC, &ITgroupProgramItem::SetProgramItemFlagC);
    v("ProgramItemFlagD", &ITgroupProgramItem::GetProgramItemFlagD, &ITgroupProgramItem::SetProgramItemFlagD);
    v("ProgramItemReal", &ITgroupProgramItem::GetProgramItemReal, &ITgroupProgramItem::SetProgramItemReal);
    v("ProgramItemValueK", &ITgroupProgramItem::GetProgramItemValueK, &ITgroupProgramItem::SetProgramItemValueK);
    v("ProgramItemValueL", &ITgroupProgramItem::GetProgramItemValueL, &ITgroupProgramItem::SetProgramItemValueL);
    v("ProgramItemFlagE", &ITgroupProgramItem::GetProgramItemFlagE, &ITgroupProgramItem::SetProgramItemFlagE);
    v("ProgramItemValueM", &ITgroupProgramItem::GetProgramItemValueM, &ITgroupProgramItem::SetProgramItemValueM);
    v("ProgramItemValueN", &ITgroupProgramItem::GetProgramItemValueN, &ITgroupProgramItem::SetProgramItemValueN);
    v("ProgramItemValueO", &ITgroupProgramItem::GetProgramItemValueO, &ITgroupProgramItem::SetProgramItemValueO);
    v("ProgramItemValueP", &ITgroupProgramItem::GetProgramItemValueP, &ITgroupProgramItem::SetProgramItemValueP);
  }

  // The holders' references, kept by the manager; never below 0.
  uint32_t GetReferenceCount() const { return reference_count_; }
  // Only counts. Each call needs its own ReleaseReference, or the count never gets back to 0.
  void AddReference() { ++reference_count_; }
  // Returns the count left.
  uint32_t ReleaseReference() {
    // Without the test, a release at 0 would wrap the unsigned count to 4294967295, and the item
    // would look held for good.
    if (reference_count_ > 0) --reference_count_;
    // From a new item, one AddReference gives 2, and two releases then return 1 and 0. At 0 the
    // item does not delete itself; that is left to the caller. A further release also returns 0,
    // so the result alone does not tell the last release from a surplus one.
    return reference_count_;
  }

  // Items alive in the process, so that tests can see every item deleted
  // exactly once. The component runs on one thread at a time.
  static uint32_t InstanceCount() { return instance_count_; }

  // Set by the manager when it stores the item under `key`.
  void WatchTimes(CProgramItemWatch* watch, uint64_t key) {
    // Replaces any earlier watcher, and null stops the notices. The watcher is not told of the
    // values already set, so whoever attaches it must take the present status and times into
    // account.
    watch_ = watch;
    // Kept apart from id_, so that notices carry the key the item is stored under even if its
    // reported id changes.
    watch_key_ = key;
  }

 private:
  friend class state::CStateCodec;  // a saved state names held items by their key

  // The one way out to the watcher, shared by the status, start and end setters. Each calls it as
  // its last step, so no setter touches the item after the watcher returns.
  void NotifyTimes() {
    // An item that is filled before it is stored has no watcher yet, so those settings go
    // unreported.
    if (watch_ != nullptr) watch_->OnProgramItemTimesChanged(watch_key_, *this);
  }

  static void SetLabel(CText& label, const char* text) {
    // Null is caught here, so Set receives only real pointers; an empty string is not null and
    // goes to Set.
    if (text == nullptr) {
      label.Clear();
    } else {
      label.Set(text);
    }
  }

  // Shared by all items and not atomic, so it relies on the items being created and deleted on one
  // thread at a time.
  static uint32_t instance_count_;

  uint64_t id_ = 0;
  uint64_t value_a_ = 0;
  bool valid_ = false;
  CText text_a_, text_b_, text_c_, text_d_, text_e_;
  uint8_t status_ = 0;
  uint8_t class_ = 0;
  uint8_t flag_a_ = 0;
  uint32_t value_b_ = 0;
  uint32_t mode_ = 0;
  CText text_f_, text_g_, text_h_;
  // Seconds, with 0 until set. Nothing here keeps the start at or before end_time_; the setters
  // accept any pair.
  uint64_t start_time_ = 0;
  uint64_t end_time_ = 0;
  uint32_t value_c_ = 0;
  uint64_t value_d_ = 0, value_e_ = 0, value_f_ = 0, value_g_ = 0;
  CText text_i_;
  CText label_a_, label_b_, label_c_, label_d_, label_e_;
  uint32_t value_h_ = 0, value_i_ = 0;
  uint8_t flag_c_ = 0, flag_d_ = 0;
  // Starts at 1, not 0: the creator already holds a reference and must not add one for the first
  // holder. If it did, that holder's release would leave 1 and the item would never reach 0.
  uint32_t reference_count_ = 1;
  // value_j_ sits after k and l here but is visited before them, so anything that pairs fields by
  // position should follow VisitFields, not this list.
  uint32_t value_k_ = 0, value_l_ = 0, value_j_ = 0;
  double real_ = 0.0;
  uint8_t flag_e_ = 0, flag_b_ = 0;
  uint32_t value_m_ = 0;
  uint64_t value_n_ = 0;
  uint32_t value_o_ = 0, value_p_ = 0;
  // Borrowed, never deleted by NotifyTimes or WatchTimes. It must outlive the item or be replaced
  // with null first, because the next status or time setting calls through it.
  CProgramItemWatch* watch_ = nullptr;
  // Means nothing while watch_ is null; its 0 is only a starting value, not a sign that the item
  // is stored under key 0.
  uint64_t watch_key_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_PROGRAMS_PROGRAM_ITEM_H_
