#include "store/PersistentDict.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/scene/GameObject.h"
#include "store/PersistentDictCodec.h"

using engine::Log;
using engine::Storage;

PersistentDict* PersistentDict::instance = nullptr;

// --- creation ---

void PersistentDict::Awake() {
    if (instance) {
        // An earlier store survived a scene reload and keeps its record,
        // unsaved values included; this copy goes away unread.
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    instance = this;
    data = LoadData();
}

void PersistentDict::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// --- static interface ---

void PersistentDict::SetInt(const std::string& key, int value, bool saveNow) {
    instance->_SetInt(key, value, saveNow);
}
void PersistentDict::SetFloat(const std::string& key, float value, bool saveNow) {
    instance->_SetFloat(key, value, saveNow);
}
void PersistentDict::SetString(const std::string& key, const std::string& value, bool saveNow) {
    instance->_SetString(key, value, saveNow);
}
void PersistentDict::SetIntList(const std::string& key, PersistentDictData::IntList value, bool saveNow) {
    instance->_SetIntList(key, std::move(value), saveNow);
}
void PersistentDict::SetFloatList(const std::string& key, PersistentDictData::FloatList value, bool saveNow) {
    instance->_SetFloatList(key, std::move(value), saveNow);
}
void PersistentDict::SetStringList(const std::string& key, PersistentDictData::StringList value, bool saveNow) {
    instance->_SetStringList(key, std::move(value), saveNow);
}

int PersistentDict::GetInt(const std::string& key) { return instance->_GetInt(key); }
float PersistentDict::GetFloat(const std::string& key) { return instance->_GetFloat(key); }
std::string PersistentDict::GetString(const std::string& key) { return instance->_GetString(key); }
PersistentDictData::IntList PersistentDict::GetIntList(const std::string& key) { return instance->_GetIntList(key); }
PersistentDictData::FloatList PersistentDict::GetFloatList(const std::string& key) {
    return instance->_GetFloatList(key);
}
PersistentDictData::StringList PersistentDict::GetStringList(const std::string& key) {
    return instance->_GetStringList(key);
}

void PersistentDict::SaveData() { instance->SaveData(nullptr); }
std::string PersistentDict::GetDataPath() { return Storage::PersistentDataPath(); }
bool PersistentDict::HasKey(const std::string& key) { return instance->_HasKey(key); }
void PersistentDict::DeleteKey(const std::string& key) { instance->_DeleteKey(key); }

std::string PersistentDict::MainFilePath() { return GetDataPath() + "/persistentDict.sav"; }
std::string PersistentDict::BackupFilePath() { return GetDataPath() + "/persistentDictBackup.sav"; }

// --- members ---

void PersistentDict::_SetInt(const std::string& key, int value, bool saveNow) {
    data->SetInt(key, value);
    if (saveNow) SaveData(nullptr);
}
void PersistentDict::_SetFloat(const std::string& key, float value, bool saveNow) {
    data->SetFloat(key, value);
    if (saveNow) SaveData(nullptr);
}
void PersistentDict::_SetString(const std::string& key, const std::string& value, bool saveNow) {
    data->SetString(key, value);
    if (saveNow) SaveData(nullptr);
}
void PersistentDict::_SetIntList(const std::string& key, PersistentDictData::IntList value, bool saveNow) {
    data->SetIntList(key, std::move(value));
    if (saveNow) SaveData(nullptr);
}
void PersistentDict::_SetFloatList(const std::string& key, PersistentDictData::FloatList value, bool saveNow) {
    data->SetFloatList(key, std::move(value));
    if (saveNow) SaveData(nullptr);
}
void PersistentDict::_SetStringList(const std::string& key, PersistentDictData::StringList value, bool saveNow) {
    data->SetStringList(key, std::move(value));
    if (saveNow) SaveData(nullptr);
}

int PersistentDict::_GetInt(const std::string& key) const { return data->GetInt(key); }
float PersistentDict::_GetFloat(const std::string& key) const { return data->GetFloat(key); }
std::string PersistentDict::_GetString(const std::string& key) const { return data->GetString(key); }
PersistentDictData::IntList PersistentDict::_GetIntList(const std::string& key) const {
    return data->GetIntList(key);
}
PersistentDictData::FloatList PersistentDict::_GetFloatList(const std::string& key) const {
    return data->GetFloatList(key);
}
PersistentDictData::StringList PersistentDict::_GetStringList(const std::string& key) const {
    return data->GetStringList(key);
}

bool PersistentDict::_HasKey(const std::string& key) { return LoadData()->ContainsKey(key); }

void PersistentDict::_DeleteKey(const std::string& key) {
    data->RemoveKey(key);
    SaveData(nullptr);
}

// --- files ---

namespace {

PersistentDict::SaveProblem ProblemOf(const engine::FileError& error) {
    using P = PersistentDict::SaveProblem;
    switch (error.code) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return P::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return P::ReadOnly;
        case EISDIR:
        case ENOTDIR:
        case EEXIST:
        case ENOTEMPTY: return P::InTheWay;
        default: return P::Failed;
    }
}

std::string FileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Folder(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// The number at the end of a damaged copy's name (after its stamp and a
// dot); 0 for a copy named before the copies were numbered.
long long CopyNumber(const std::string& afterPrefix) {
    const auto dot = afterPrefix.rfind('.');
    if (dot == std::string::npos) return 0;
    long long n = 0;
    const char* first = afterPrefix.data() + dot + 1;
    const char* last = afterPrefix.data() + afterPrefix.size();
    const auto [end, error] = std::from_chars(first, last, n);
    return error == std::errc() && end == last && n > 0 && n < (1LL << 62) ? n : 0;
}

}  // namespace

PersistentDict::SaveProblem PersistentDict::LastSaveProblem() {
    return instance ? instance->problem_ : SaveProblem::None;
}

PersistentDict::ReadOutcome PersistentDict::ReadRecord(const std::string& path) {
    engine::FileRead read = Storage::Files().Read(path);
    for (int attempt = 1; attempt < kReadAttempts && !read.ok() && read.error.Transient(); ++attempt)
        read = Storage::Files().Read(path);
    if (read.status == engine::FileRead::Status::Absent) return {read.status, nullptr, {}};
    if (!read.ok()) return {read.status, nullptr, "cannot be read (" + read.error.reason + ")"};
    auto record = std::make_shared<PersistentDictData>();
    const auto status = PersistentDictCodec::Decode(read.bytes, *record);
    if (status != PersistentDictCodec::Status::Ok)
        return {read.status, nullptr, std::string("does not decode (") + PersistentDictCodec::ToString(status) + ")"};
    return {read.status, std::move(record), {}};
}

void PersistentDict::SetAside(const std::string& path, const std::string& why, Progress progress) {
    const std::string folder = Folder(path);
    const std::string prefix = FileName(path) + ".damaged-";
    // The copies are ordered by a number that only grows, not by their stamps:
    // the clock may have been set back since an earlier copy was made.
    std::vector<std::pair<long long, std::string>> copies;
    for (const std::string& f : Storage::Files().List(folder))
        if (f.compare(0, prefix.size(), prefix) == 0) copies.emplace_back(CopyNumber(f.substr(prefix.size())), f);
    std::sort(copies.begin(), copies.end());  // oldest first
    const long long number = copies.empty() ? 1 : copies.back().first + 1;
    const std::string name = prefix + engine::Clock::UtcStamp() + "." + std::to_string(number);

    if (const engine::FileError error = Storage::Files().Rename(path, folder + "/" + name)) {
        const std::string detail =
            "The save " + path + " " + why + " and cannot be moved aside (" + error.reason + ")";
        if (progress == Progress::SafeElsewhere) {
            // The progress is safe in the other file; saving may still replace this one.
            Log::Warning(detail);
            return;
        }
        // Writing in its place would destroy what may be the only copy of the
        // progress. Every save tries again; the log hears of it once.
        if (std::find(damagedInPlace_.begin(), damagedInPlace_.end(), path) != damagedInPlace_.end()) return;
        damagedInPlace_.push_back(path);
        Log::Error(detail + "; the game will not save over it");
        return;
    }
    damagedInPlace_.erase(std::remove(damagedInPlace_.begin(), damagedInPlace_.end(), path), damagedInPlace_.end());
    Log::Warning("The save " + path + " " + why + "; it is kept as " + name);

    // The copy just made is not in the list, so it is never the one removed.
    const std::size_t olderKept = kDamagedCopiesKept - 1;
    for (std::size_t i = 0; i + olderKept < copies.size(); ++i)
        Storage::Files().Remove(folder + "/" + copies[i].second);
}

bool PersistentDict::ClearDamaged() {
    const std::vector<std::string> waiting = damagedInPlace_;
    for (const std::string& path : waiting) {
        const ReadOutcome now = ReadRecord(path);
        if (now.status == engine::FileRead::Status::Absent) {
            damagedInPlace_.erase(std::remove(damagedInPlace_.begin(), damagedInPlace_.end(), path),
                                  damagedInPlace_.end());
        } else if (!now.record) {
            SetAside(path, now.why);
        }
        // A file that reads well now stays where it is; it is still not overwritten
        // until it has been read into the game, which happens only at start.
    }
    return damagedInPlace_.empty();
}

void PersistentDict::NoteSaved() {
    if (problem_ != SaveProblem::None) Log::Info("Saving works again");
    problem_ = SaveProblem::None;
    loggedFailure_.clear();
}

void PersistentDict::NoteFailure(SaveProblem problem, const std::string& detail) {
    problem_ = problem;
    // The same failure repeats at every save; the log gets it once.
    if (detail == loggedFailure_) return;
    loggedFailure_ = detail;
    Log::Error(detail);
}

void PersistentDict::WriteBoth(const std::string& bytes, bool mainToo) {
    if (!ClearDamaged()) {
        NoteFailure(SaveProblem::DamagedKept, "Not saving: a damaged save cannot be moved aside");
        return;
    }
    // The main file is complete on the device before the backup is begun, so
    // the two are never half-written together; a failed main write still
    // brings the backup up to date.
    std::vector<std::pair<std::string, engine::FileError>> failed;
    if (mainToo)
        if (engine::FileError e = Storage::Files().Write(MainFilePath(), bytes))
            failed.emplace_back(MainFilePath(), e);
    if (engine::FileError e = Storage::Files().Write(BackupFilePath(), bytes))
        failed.emplace_back(BackupFilePath(), e);
    if (failed.empty()) {
        NoteSaved();
        return;
    }
    std::string detail;
    for (auto& [path, error] : failed)
        detail += (detail.empty() ? "" : "; ") + ("Cannot write " + path + ": " + error.reason);
    NoteFailure(ProblemOf(failed.front().second), detail);
}

std::shared_ptr<PersistentDictData> PersistentDict::LoadData() {
    const std::string main = MainFilePath();
    const ReadOutcome read = ReadRecord(main);
    if (read.status == engine::FileRead::Status::Absent) {
        const ReadOutcome backup = ReadRecord(BackupFilePath());
        if (backup.status != engine::FileRead::Status::Absent) {
            Log::Info("Trying backup");
            return FromBackup(backup);
        }
        Log::Info("New persistent save");
        return std::make_shared<PersistentDictData>();
    }
    if (!read.record) {
        Log::Warning("Cannot parse old data so trying backup now");
        SetAside(main, read.why);
        return LoadBackupData();
    }
    // Both files good: the one saved last holds the progress. The main file
    // can lag behind when it refused writes while the backup took them; it
    // is then left as it is until the next save writes both.
    const std::string backupPath = BackupFilePath();
    const ReadOutcome backup = ReadRecord(backupPath);
    if (backup.record && savedAfter && savedAfter(*backup.record, *read.record)) {
        Log::Info("Loading the backup: it was saved after the main file");
        return backup.record;
    }
    // A backup that cannot be used goes aside, so that saving can replace it:
    // a folder or a pipe in its place would refuse every write.
    if (backup.status != engine::FileRead::Status::Absent && !backup.record)
        SetAside(backupPath, backup.why, Progress::SafeElsewhere);
    // After a good start the backup equals the main file. Maps the file
    // lacked have already come out of the decoder empty.
    SaveBackupData(*read.record);
    return read.record;
}

std::shared_ptr<PersistentDictData> PersistentDict::LoadBackupData() {
    return FromBackup(ReadRecord(BackupFilePath()));
}

std::shared_ptr<PersistentDictData> PersistentDict::FromBackup(const ReadOutcome& read) {
    if (read.status == engine::FileRead::Status::Absent) {
        Log::Warning("Backup not found");
        return std::make_shared<PersistentDictData>();
    }
    if (!read.record) {
        Log::Error("Cannot parse backup -- data corrupted!");
        SetAside(BackupFilePath(), read.why);
        return std::make_shared<PersistentDictData>();
    }
    return read.record;
}

void PersistentDict::SaveData(const std::shared_ptr<PersistentDictData>& newData) {
    const PersistentDictData* record = newData ? newData.get() : data.get();
    if (!record) {
        Log::Warning("Current data not present! Aborted save");
        return;
    }
    WriteBoth(PersistentDictCodec::Encode(*record), true);
}

void PersistentDict::SaveBackupData(const PersistentDictData& record) {
    WriteBoth(PersistentDictCodec::Encode(record), false);
}

std::shared_ptr<PersistentDictData> PersistentDict::GetData() {
    if (data) return data;
    Log::Warning("Export data not found; returning default");
    return std::make_shared<PersistentDictData>();
}

void PersistentDict::OverrideData(std::shared_ptr<PersistentDictData> newData) {
    data = std::move(newData);
    SaveData(nullptr);
}
