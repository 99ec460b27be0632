#pragma once

#include <string>
#include <vector>

#include "foundation/events/event_ex.h"
#include "services/cloud/cloud_variable.h"

namespace Kestrix::CloudSave {

/// One item of the saved state, kept under its key in two places: the encrypted preferences and a variable of the cloud
/// save. Every value takes part in the four broadcasts by which the cloud manager loads and saves them all. Until a
/// value has been loaded it writes to neither place, so it can never replace what it has not read.
///
/// A broadcast reaches the values that existed when it began; one made meanwhile has already loaded itself.
class CloudValue : public Tracked {
public:
    /// Whether the player asked for this backup.
    enum class Backup { Requested, Silent };
    /// The keys of the values that the last restore left as they were, having found them damaged or out of bounds in
    /// the backup. What a load found damaged in the preferences goes into the save's notices (`Preferences::Notices`),
    /// as "mended KEY" when it came back from the last good copy and "afresh KEY" when it started afresh.
    struct Damage {
        std::vector<std::string> refused;
    };

    CloudValue(const CloudValue&) = delete;
    CloudValue& operator=(const CloudValue&) = delete;
    virtual ~CloudValue();

    static bool isInitialized();
    /// Gives every value its cloud variable, in the order they were made; values made later get theirs at once.
    static void ReqInitialize();
    static void ReqCommitCloud(Backup backup = Backup::Requested);
    static void ReqPullCloud();
    static void ReqPushLocal();
    static void ReqPullLocal();
    static const Damage& FoundDamage();

    /// A value that stands in for a damaged one is left out of silent backups, since the cloud may hold the only good
    /// copy. That lasts, across launches, until it is restored or the player asks for a backup.
    void SaveCloud(Backup backup = Backup::Requested);
    /// Keeps the local value if the backup has no readable one.
    void LoadCloud();
    void SaveLocal();
    /// Nothing stored gives the default. So does an unreadable entry, which is logged and kept aside.
    void LoadLocal();

    bool isLoaded() const { return m_bLoaded; }
    const std::string& key() const { return key_; }

protected:
    CloudValue(std::string key, PersistenceType type, CloudVariable::Value initial, CloudVariable::Value defaultValue);

    /// Ends the constructor of the class that implements the four transfers: it joins the broadcasts, and a latecomer
    /// loads itself here.
    void Register();
    /// For a setter: stores the change, once the value is loaded.
    void Store();

    /// Null until the values are initialized.
    CloudVariable* cloudVariable() const { return m_cloudValue; }

    /// Copies the value into its cloud variable.
    virtual void CommitCloud() = 0;
    /// Takes the cloud variable's value: false, and no change, if it can't be read.
    virtual bool PullCloud() = 0;
    virtual void PushLocal() const = 0;
    /// False, and no change, if the entry is missing or can't be read.
    virtual bool PullLocal() = 0;
    /// Takes the default value, as an entry that isn't stored reads.
    virtual void PullDefault() = 0;

private:
    /// The cloud variables' creations that wait for `ReqInitialize`.
    static inline EventEx::Type<> onInitialized;
    // Each value's `SaveCloud`, `LoadCloud`, `SaveLocal` and `LoadLocal`, in the order they were made.
    static inline EventEx::Type<Backup> onCommitCloud;
    static inline EventEx::Type<> onPullCloud;
    static inline EventEx::Type<> onPushLocal;
    static inline EventEx::Type<> onPullLocal;

    void Initialize();
    std::string DamageMark() const { return key_ + "_DAMAGED"; }

    std::string key_;
    PersistenceType type_;
    CloudVariable::Value initial_;
    CloudVariable::Value default_;
    /// The service owns it, and outlives every value.
    CloudVariable* m_cloudValue = nullptr;
    bool m_bLoaded = false;
};

}  // namespace Kestrix::CloudSave
