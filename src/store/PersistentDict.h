#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

#include "platform/scene/Component.h"
#include "store/PersistentDictData.h"

// The one store of saved game state, a component of the scene that survives
// scene reloads. Reads come from the record in memory; a write with saveNow
// true (and SaveData) encodes the whole record into the main save file and
// then into the backup before it returns.
//
// The static operations act on `instance` and require it: the store's scene
// object must have been created (the first reads come when components start).
class PersistentDict : public engine::Behaviour<PersistentDict> {
public:
    // Why the last write did not reach the disk; None once one does.
    enum class SaveProblem {
        None,
        DiskFull,     // no space left
        ReadOnly,     // the folder or the file refuses writes
        InTheWay,     // a folder or other non-file sits where a save file goes
        DamagedKept,  // a damaged save could not be moved aside, so nothing is written over it
        Failed,       // any other error of the file system
    };
    // How many damaged copies of each save file are kept beside it.
    static constexpr int kDamagedCopiesKept = 3;
    // Reads that fail for a passing reason are tried this often in all.
    static constexpr int kReadAttempts = 3;

    // The live store: set by the first instance when it is created. Cleared
    // when that instance is destroyed (runtime reset, process end), so it
    // never points to a dead component.
    static PersistentDict* instance;

    // The record in memory; every read and write of a value goes to it.
    std::shared_ptr<PersistentDictData> data;

    // True when record `a` was saved after record `b`. The store knows no
    // key, so the game tells it how to order two records; when both save
    // files are good the later one is loaded. Left empty, the main file is.
    using SaveOrder = std::function<bool(const PersistentDictData& a, const PersistentDictData& b)>;
    // Set with the scene, before the store loads.
    SaveOrder savedAfter;

    // --- static interface used by the game ---
    static void SetInt(const std::string& key, int value, bool saveNow);
    static void SetFloat(const std::string& key, float value, bool saveNow);
    static void SetString(const std::string& key, const std::string& value, bool saveNow);
    static void SetIntList(const std::string& key, PersistentDictData::IntList value, bool saveNow);
    static void SetFloatList(const std::string& key, PersistentDictData::FloatList value, bool saveNow);
    static void SetStringList(const std::string& key, PersistentDictData::StringList value, bool saveNow);

    static int GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    static std::string GetString(const std::string& key);
    static PersistentDictData::IntList GetIntList(const std::string& key);
    static PersistentDictData::FloatList GetFloatList(const std::string& key);
    static PersistentDictData::StringList GetStringList(const std::string& key);

    // Writes the record in memory to the main file and then the backup.
    static void SaveData();
    // The persistent data folder.
    static std::string GetDataPath();
    // The state of saving after the latest write (None before any).
    static SaveProblem LastSaveProblem();
    // Reads the save files afresh and looks for `key` in any map of that
    // record; the record in memory is not consulted.
    static bool HasKey(const std::string& key);
    // Removes `key` from every map in memory, then writes both files.
    static void DeleteKey(const std::string& key);

    // --- members behind the static interface ---
    void _SetInt(const std::string& key, int value, bool saveNow);
    void _SetFloat(const std::string& key, float value, bool saveNow);
    void _SetString(const std::string& key, const std::string& value, bool saveNow);
    void _SetIntList(const std::string& key, PersistentDictData::IntList value, bool saveNow);
    void _SetFloatList(const std::string& key, PersistentDictData::FloatList value, bool saveNow);
    void _SetStringList(const std::string& key, PersistentDictData::StringList value, bool saveNow);

    int _GetInt(const std::string& key) const;
    float _GetFloat(const std::string& key) const;
    std::string _GetString(const std::string& key) const;

    // Reads the main file, falling back to the backup, else a new record.
    // Does not store the result into `data`.
    std::shared_ptr<PersistentDictData> LoadData();
    // Writes `newData`, or `data` when it is null, to the main file and then the backup.
    void SaveData(const std::shared_ptr<PersistentDictData>& newData);
    // `data`; when there is none, a new empty record that is not kept.
    std::shared_ptr<PersistentDictData> GetData();
    // Replaces `data` by `newData`, then writes both files.
    void OverrideData(std::shared_ptr<PersistentDictData> newData);

    static std::string MainFilePath();
    static std::string BackupFilePath();

    void Awake() override;
    void OnDestroy() override;

private:
    PersistentDictData::IntList _GetIntList(const std::string& key) const;
    PersistentDictData::FloatList _GetFloatList(const std::string& key) const;
    PersistentDictData::StringList _GetStringList(const std::string& key) const;
    bool _HasKey(const std::string& key);
    void _DeleteKey(const std::string& key);

    // Writes `record` to the backup file only.
    void SaveBackupData(const PersistentDictData& record);
    std::shared_ptr<PersistentDictData> LoadBackupData();

    struct ReadOutcome {
        engine::FileRead::Status status;
        std::shared_ptr<PersistentDictData> record;  // set when the file was read and decoded
        std::string why;                             // why not, when the file is there
    };
    // Reads (retrying passing errors) and decodes one save file.
    static ReadOutcome ReadRecord(const std::string& path);
    // The record of the backup as read, or an empty one (the damaged file set aside).
    std::shared_ptr<PersistentDictData> FromBackup(const ReadOutcome& read);
    // Renames a file that could not be read or decoded to a name that says so
    // and gives its number and the time, keeping the newest few such copies.
    // When the rename fails and the file may hold the only copy of the
    // progress, it is remembered and no write goes over it.
    enum class Progress { MayBeOnlyHere, SafeElsewhere };
    void SetAside(const std::string& path, const std::string& why, Progress progress = Progress::MayBeOnlyHere);
    // Tries again to move the remembered files aside; true when none is left.
    bool ClearDamaged();
    // Writes both files (main first); notes the outcome.
    void WriteBoth(const std::string& bytes, bool mainToo);
    void NoteSaved();
    void NoteFailure(SaveProblem problem, const std::string& detail);

    std::vector<std::string> damagedInPlace_;  // damaged files that could not be moved aside
    SaveProblem problem_ = SaveProblem::None;
    std::string loggedFailure_;  // the failure last logged, so a repeat is not logged again
};
