// CUserIdWatch: told when a record's user id has been set or cleared.
#ifndef DATACENTER_PARTICIPANTS_USER_ID_WATCH_H_
#define DATACENTER_PARTICIPANTS_USER_ID_WATCH_H_

namespace qz {

// The channel watches its own record and its lecturer this way: the data
// center indexes "the signed-in user lectures here" over all channels, and
// the host sets either id through the records' own interfaces.
class CUserIdWatch {
 public:
  virtual void OnUserIdChanged() = 0;

 protected:
  ~CUserIdWatch() = default;
};

}  // namespace qz

#endif  // DATACENTER_PARTICIPANTS_USER_ID_WATCH_H_
