#include "store/PersistentDict.h"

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
void PersistentDict::SetStringList(const std::string& key, PersistentDictData::StringList value,
                                   bool saveNow) {
    instance->_SetStringList(key, std::move(value), saveNow);
}

int PersistentDict::GetInt(const std::string& key) { return instance->_GetInt(key); }
float PersistentDict::GetFloat(const std::string& key) { return instance->_GetFloat(key); }
std::string PersistentDict::GetString(const std::string& key) { return instance->_GetString(key); }
PersistentDictData::IntList PersistentDict::GetIntList(const std::string& key) {
    return instance->_GetIntList(key);
}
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
void PersistentDict::_SetStringList(const std::string& key, PersistentDictData::StringList value,
                                    bool saveNow) {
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

std::shared_ptr<PersistentDictData> PersistentDict::ReadRecord(const std::string& path) {
    // A file that exists but cannot be opened is treated like one that does not decode.
    std::optional<std::string> bytes = Storage::Files().ReadAll(path);
    if (!bytes) return nullptr;
    auto record = std::make_shared<PersistentDictData>();
    if (PersistentDictCodec::Decode(*bytes, *record) != PersistentDictCodec::Status::Ok) return nullptr;
    return record;
}

bool PersistentDict::WriteFile(const std::string& path, const std::string& bytes) {
    if (Storage::Files().WriteAll(path, bytes)) return true;
    Log::Error("Cannot write " + path);
    return false;
}

std::shared_ptr<PersistentDictData> PersistentDict::LoadData() {
    const std::string main = MainFilePath();
    if (Storage::Files().Exists(main)) {
        auto record = ReadRecord(main);
        if (!record) {
            Log::Warning("Cannot parse old data so trying backup now");
            return LoadBackupData();
        }
        // After a good start the backup equals the main file. Maps the file
        // lacked have already come out of the decoder empty.
        SaveBackupData(*record);
        return record;
    }
    if (Storage::Files().Exists(BackupFilePath())) {
        Log::Info("Trying backup");
        return LoadBackupData();
    }
    Log::Info("New persistent save");
    return std::make_shared<PersistentDictData>();
}

std::shared_ptr<PersistentDictData> PersistentDict::LoadBackupData() {
    const std::string backup = BackupFilePath();
    if (!Storage::Files().Exists(backup)) {
        Log::Warning("Backup not found");
        return std::make_shared<PersistentDictData>();
    }
    auto record = ReadRecord(backup);
    if (!record) {
        Log::Error("Cannot parse backup -- data corrupted!");
        return std::make_shared<PersistentDictData>();
    }
    return record;
}

void PersistentDict::SaveData(const std::shared_ptr<PersistentDictData>& newData) {
    const PersistentDictData* record = newData ? newData.get() : data.get();
    if (!record) {
        Log::Warning("Current data not present! Aborted save");
        return;
    }
    // Both files get the same bytes. The backup is only touched once the main
    // file is complete, so a failed main write leaves the last good backup in place.
    const std::string bytes = PersistentDictCodec::Encode(*record);
    if (WriteFile(MainFilePath(), bytes)) WriteFile(BackupFilePath(), bytes);
}

void PersistentDict::SaveBackupData(const PersistentDictData& record) {
    WriteFile(BackupFilePath(), PersistentDictCodec::Encode(record));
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
