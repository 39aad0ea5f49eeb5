/*
 * Defines the contract between game code and four Firebase services, plus implementations that do
 * no work. A request takes its callback last and answers with a record derived from
 * FirebaseResult, or with a bare bool for existence checks. Account getters instead return at
 * once, with false, empty text or no list. The NoImp classes keep no state, so no call changes
 * what a later one answers and their order doesn't matter.
 */
#pragma once
// Firebase storage, accounts, the document store and the realtime database are not connected:
// these wrappers let code written against them run. Every request with a result answers later on
// the main thread with a failure record (errCode -1, "interface not implement"), never inside the call.
#include "platform/lang/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Common part of the answers. Records travel by value under their derived type; copying one into a
// plain FirebaseResult cuts off its payload.
struct FirebaseResult {
    // Starts as false, so a record nobody filled in reads as a failure. Test this and not errCode,
    // which starts at 0 even though the record isn't a success.
    bool succeed = false;
    std::int32_t errCode = 0;
    std::string errMsg;
};
// The records without a payload are still separate types, so a std::function made for an upload
// result can't be passed where a delete result is expected. A handler that takes a plain
// FirebaseResult fits them all.
struct FirebaseStorageUploadResult : FirebaseResult {};
struct FirebaseStorageDeleteDataResult : FirebaseResult {};
struct FirebaseAuthResult : FirebaseResult {};
struct FirebaseFirestoreSetResult : FirebaseResult {};
struct FirebaseFirestoreUpdateResult : FirebaseResult {};
struct FirebaseFirestoreDelDataResult : FirebaseResult {};
struct FirebaseDatabaseSetResult : FirebaseResult {};
struct FirebaseStorageDownloadResult : FirebaseResult {
    std::vector<std::uint8_t> fileContent;
};
struct FirebaseStorageGetMetaDataResult : FirebaseResult {
    // errCode is a plain integer, so comparing it with this scoped enum needs a cast.
    enum class Error : std::int32_t { ErrorObjectNotFound = -13010 };
    std::map<std::string, std::string> customData;
};
struct FirebaseFirestoreGetDataResult : FirebaseResult {
    std::map<std::string, Json> dicData;
};
struct FirebaseFirestoreIncrementResult : FirebaseResult {
    std::int64_t value = 0;
};
struct FirebaseFirestoreTryCreateFileResult : FirebaseResult {
    // Kept apart from succeed, so a record can report a request that went through without creating
    // anything.
    bool isCreate = false;
};
struct FirebaseDatabaseGetResult : FirebaseResult {
    Json value;
};
struct FirebaseDatabaseIncResult : FirebaseResult {
    // Wider than the 32-bit amount that the database's Increment takes, so a running total may
    // pass 2147483647.
    std::int64_t value = 0;
};

// In Firestore, setting {a:5} on a document {a:1, b:2} leaves {a:5} with a plain set and {a:5,
// b:2} with a merge. The zero value is the replacing one, so a value-initialised option drops
// fields that aren't named.
enum class FirestoreSetOpt : std::int32_t { OverWrite = 0, MergeAll = 1 };
enum class FIRESTORE_DATA_TYPE : std::int32_t { FSDT_SERVERTIME = 0 };
struct FireStoreData {
    FIRESTORE_DATA_TYPE DataType = FIRESTORE_DATA_TYPE::FSDT_SERVERTIME;
    std::int64_t DataValue = 0;
};
// This list and FIREBASE_PROVIDER_ID don't match one to one: Facebook appears just here, Apple
// just there. Converting between them needs an explicit mapping, not a position.
enum class FIREBASE_LOGIN_TYPE : std::int32_t { FS_LOGIN_ANONYMOUS = 0, FS_LOGIN_GOOGLE = 1, FS_LOGIN_FACEBOOK = 2 };
// The provider names Firebase Authentication itself uses. They are meant for the providerId
// arguments below and have to match as exact text.
struct FIREBASE_PROVIDER_ID {
    static constexpr const char* FIREBASE = "firebase";
    static constexpr const char* GOOGLE = "google.com";
    static constexpr const char* APPLE = "apple.com";
};
// Negative, so they can't be confused with the 0 a fresh record holds. UNKNOWN has the same number
// that the refusing wrappers report.
enum class VOR_FIREBASE_ERROR : std::int32_t { UNKNOWN = -1, LOGINING = -2, HASLOGIN = -3 };
struct FcmData {
    std::string NotifyBody;
    std::map<std::string, std::string> Data;
};

// The record is handed over by value, so a callback may keep it or move large content such as
// fileContent out of it.
template <class R> using FirebaseCallback = std::function<void(R)>;
using FirebaseProgress = std::function<void(float)>;
using FirestoreDoc = std::map<std::string, Json>;

// Files are addressed by path. Transfers take a progress callback besides the final one; the
// metadata and delete requests have the final one alone.
class IVorFirebaseStorage {
public:
    virtual ~IVorFirebaseStorage() = default;
    // Has no callback and no return value, so a caller can't learn from it whether the bucket was
    // accepted.
    virtual void SetBucket(const std::string& bucket) = 0;
    // The bytes and metadata come by reference and may be gone once the call returns. An
    // implementation that works on afterwards has to copy them first.
    virtual void UploadData(const std::string& filePath, const std::vector<std::uint8_t>& uploadBytes,
                            const std::map<std::string, std::string>& metadataCustom, FirebaseProgress progress,
                            FirebaseCallback<FirebaseStorageUploadResult> callback) = 0;
    virtual void DownloadData(const std::string& filePath, FirebaseProgress progress,
                              FirebaseCallback<FirebaseStorageDownloadResult> callback) = 0;
    virtual void GetMetaData(const std::string& filePath, FirebaseCallback<FirebaseStorageGetMetaDataResult> callback) = 0;
    virtual void DeleteData(const std::string& filePath, FirebaseCallback<FirebaseStorageDeleteDataResult> callback) = 0;
};

// Account state is read directly, while signing in is a request with an answer. FirebaseAuthResult
// carries no user data, so after a success the id, email or token has to be fetched through the
// getters.
class IVorFirebaseAuth {
public:
    virtual ~IVorFirebaseAuth() = default;
    virtual void Update() = 0;
    virtual bool LoggedIn() = 0;
    virtual std::string GetDisplayName(const std::string& providerId) = 0;
    virtual std::string GetUserId() = 0;
    virtual std::string GetUserEmail() = 0;
    virtual bool EmailVerified() = 0;
    virtual std::string GetUserPhotoUrl() = 0;
    virtual std::string GetUserToken() = 0;
    virtual std::string GetProviderId() = 0;
    virtual bool HasProvider(const std::string& providerId) = 0;
    // None: no list.
    virtual std::optional<std::vector<std::string>> GetProviderIds() = 0;
    virtual void SignInAnonymous(FirebaseCallback<FirebaseAuthResult> callback) = 0;
    virtual void SignInWithGoogle(const std::string& webClientId, bool bSilently, bool linkWithCurrentAnonUser,
                                  FirebaseCallback<FirebaseAuthResult> callback) = 0;
    virtual void SignInWithApple(bool linkWithCurrentAnonUser, FirebaseCallback<FirebaseAuthResult> callback) = 0;
    virtual void SignOut() = 0;
};

// A document is named either by collection and document or by one path. Setting, updating and the
// existence check offer both forms; reading, incrementing, deleting and creating take the pair
// alone.
class IVorFirebaseFirestore {
public:
    virtual ~IVorFirebaseFirestore() = default;
    virtual void SetData(const std::string& collection, const std::string& document, const FirestoreDoc& docData,
                         FirestoreSetOpt setOption, FirebaseCallback<FirebaseFirestoreSetResult> callback) = 0;
    virtual void SetData(const std::string& path, const FirestoreDoc& docData, FirestoreSetOpt setOption,
                         FirebaseCallback<FirebaseFirestoreSetResult> callback) = 0;
    virtual void UpdateData(const std::string& collection, const std::string& document, const FirestoreDoc& docData,
                            FirebaseCallback<FirebaseFirestoreUpdateResult> callback) = 0;
    virtual void UpdateData(const std::string& path, const FirestoreDoc& docData,
                            FirebaseCallback<FirebaseFirestoreUpdateResult> callback) = 0;
    virtual void GetData(const std::string& collection, const std::string& document,
                         FirebaseCallback<FirebaseFirestoreGetDataResult> callback) = 0;
    virtual void Increment(const std::string& collection, const std::string& document, const std::string& field,
                           std::int64_t incValue, FirebaseCallback<FirebaseFirestoreIncrementResult> callback) = 0;
    // A bare bool leaves no room for an error, so an implementation has to report a failed check
    // as one of the two answers.
    virtual void ExistFile(const std::string& collection, const std::string& document, std::function<void(bool)> callback) = 0;
    virtual void ExistFile(const std::string& path, std::function<void(bool)> callback) = 0;
    virtual void DeleteFile(const std::string& collection, const std::string& document,
                            FirebaseCallback<FirebaseFirestoreDelDataResult> callback) = 0;
    virtual void TryCreateFile(const std::string& collection, const std::string& document, const FirestoreDoc& docData,
                               FirebaseCallback<FirebaseFirestoreTryCreateFileResult> callback) = 0;
};

class IVorFirebaseDatabase {
public:
    virtual ~IVorFirebaseDatabase() = default;
    virtual void SetValue(const std::string& path, const Json& value, FirebaseCallback<FirebaseDatabaseSetResult> callback) = 0;
    // Takes the value as JSON text, for callers that have already serialised it; SetValue takes
    // the Json object.
    virtual void SetJsonRawValue(const std::string& path, const std::string& jsonValue,
                                 FirebaseCallback<FirebaseDatabaseSetResult> callback) = 0;
    virtual void GetValue(const std::string& path, FirebaseCallback<FirebaseDatabaseGetResult> callback) = 0;
    virtual void Increment(const std::string& path, std::int32_t value, FirebaseCallback<FirebaseDatabaseIncResult> callback) = 0;
};

// Unnamed parameters are ignored. The callback is the one argument a request uses.
class FirebaseStorageWrapperNoImp : public IVorFirebaseStorage {
public:
    void SetBucket(const std::string&) override {}
    void UploadData(const std::string&, const std::vector<std::uint8_t>&, const std::map<std::string, std::string>&,
                    FirebaseProgress, FirebaseCallback<FirebaseStorageUploadResult> callback) override;
    void DownloadData(const std::string&, FirebaseProgress, FirebaseCallback<FirebaseStorageDownloadResult> callback) override;
    void GetMetaData(const std::string&, FirebaseCallback<FirebaseStorageGetMetaDataResult> callback) override;
    void DeleteData(const std::string&, FirebaseCallback<FirebaseStorageDeleteDataResult> callback) override;
};

// Consistently signed out: sign-in requests fail and LoggedIn stays false, so code that waits for
// a login gets a failure to act on rather than a half-filled account.
class FirebaseAuthWrapperNoImp : public IVorFirebaseAuth {
public:
    void Update() override {}
    bool LoggedIn() override { return false; }
    std::string GetDisplayName(const std::string&) override { return {}; }
    std::string GetUserId() override { return {}; }
    std::string GetUserEmail() override { return {}; }
    bool EmailVerified() override { return false; }
    std::string GetUserPhotoUrl() override { return {}; }
    std::string GetUserToken() override { return {}; }
    std::string GetProviderId() override { return {}; }
    bool HasProvider(const std::string&) override { return false; }
    // No list is different from an empty list: a caller must check for a value before reading it.
    std::optional<std::vector<std::string>> GetProviderIds() override { return std::nullopt; }
    void SignInAnonymous(FirebaseCallback<FirebaseAuthResult> callback) override;
    void SignInWithGoogle(const std::string&, bool, bool, FirebaseCallback<FirebaseAuthResult> callback) override;
    void SignInWithApple(bool, FirebaseCallback<FirebaseAuthResult> callback) override;
    void SignOut() override {}
};

// Both ways of naming a document end in the same refusal, and writes aren't remembered: a document
// that was just set still doesn't exist for ExistFile.
class FirebaseFirestoreWrapperNoImp : public IVorFirebaseFirestore {
public:
    void SetData(const std::string&, const std::string&, const FirestoreDoc&, FirestoreSetOpt,
                 FirebaseCallback<FirebaseFirestoreSetResult> callback) override;
    void SetData(const std::string&, const FirestoreDoc&, FirestoreSetOpt, FirebaseCallback<FirebaseFirestoreSetResult> callback) override;
    void UpdateData(const std::string&, const std::string&, const FirestoreDoc&,
                    FirebaseCallback<FirebaseFirestoreUpdateResult> callback) override;
    void UpdateData(const std::string&, const FirestoreDoc&, FirebaseCallback<FirebaseFirestoreUpdateResult> callback) override;
    void GetData(const std::string&, const std::string&, FirebaseCallback<FirebaseFirestoreGetDataResult> callback) override;
    void Increment(const std::string&, const std::string&, const std::string&, std::int64_t,
                   FirebaseCallback<FirebaseFirestoreIncrementResult> callback) override;
    void ExistFile(const std::string&, const std::string&, std::function<void(bool)> callback) override;
    void ExistFile(const std::string&, std::function<void(bool)> callback) override;
    void DeleteFile(const std::string&, const std::string&, FirebaseCallback<FirebaseFirestoreDelDataResult> callback) override;
    void TryCreateFile(const std::string&, const std::string&, const FirestoreDoc&,
                       FirebaseCallback<FirebaseFirestoreTryCreateFileResult> callback) override;
};

// Nothing is kept between calls, so GetValue after SetValue fails just like the write before it.
class FirebaseDatabaseWrapperNoImp : public IVorFirebaseDatabase {
public:
    void SetValue(const std::string&, const Json&, FirebaseCallback<FirebaseDatabaseSetResult> callback) override;
    void SetJsonRawValue(const std::string&, const std::string&, FirebaseCallback<FirebaseDatabaseSetResult> callback) override;
    void GetValue(const std::string&, FirebaseCallback<FirebaseDatabaseGetResult> callback) override;
    void Increment(const std::string&, std::int32_t, FirebaseCallback<FirebaseDatabaseIncResult> callback) override;
};

// Cloud messages are not connected.
class FirebaseMessage {
public:
    // Built on the first call and shared from then on; the language makes that first construction
    // happen once even if threads race for it.
    static FirebaseMessage& inst() {
        static FirebaseMessage one;
        return one;
    }
    void Init() {}
    void SubscribeMessage(const std::string&) {}
    void UnsubscribeMessage(const std::string&) {}
};
