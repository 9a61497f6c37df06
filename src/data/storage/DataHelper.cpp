/*
 * Forwards gets and sets to the settings service of the world that is current at the moment of the
 * call; nothing is cached here. ResourceFileSystem stores record texts through the same calls, so
 * its keys share one key space with the plain settings and must differ from them.
 */
#include "data/storage/DataHelper.h"

#include "engine/core/World.h"
#include "engine/storage/Settings.h"

engine::Settings& DataHelper::Store() { return engine::World::Current().Service<engine::Settings>(); }

int DataHelper::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void DataHelper::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
float DataHelper::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void DataHelper::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

std::string DataHelper::GetString(std::string_view key, std::string defaultValue) {
    return Store().GetString(key, std::move(defaultValue));
}

void DataHelper::SetString(std::string_view key, std::string value) { Store().SetString(key, std::move(value)); }

bool DataHelper::GetBool(std::string_view key, bool defaultValue) {
    // The default goes in as 1 or 0, so a missing key gives defaultValue back. A stored 2 also
    // reads as true.
    return Store().GetInt(key, defaultValue ? 1 : 0) != 0;
}

void DataHelper::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

bool DataHelper::HasKey(std::string_view key) { return Store().HasKey(key); }

void DataHelper::Flush() { Store().Save(); }

// A missing key and a stored empty text look the same to the caller; HasKey tells them apart.
std::string ResourceFileSystem::LoadContext(std::string_view key) { return DataHelper::GetString(key); }

void ResourceFileSystem::SaveContext(std::string_view key, std::string content) {
    DataHelper::SetString(key, std::move(content));
}
