/*
 * Answers requests made through the unconnected Firebase interfaces. The methods here drop their
 * arguments and hand the callback to a helper. Refuse builds a failed record of the very type the
 * callback expects, while RefuseExists serves the two existence checks, whose callbacks take a
 * bare bool. Both helpers give callback and answer to ThirdThread, so a caller's code never runs
 * before its request has returned.
 */
#include "services/FirebaseWrappers.h"

#include "services/ThirdThread.h"

namespace {

constexpr const char* kNotImplemented = "interface not implement";

// R is deduced from the callback and needs a default constructor and the three FirebaseResult
// fields. Payload fields keep their defaults: a refused GetData carries an empty dicData, a
// refused Increment a value of 0. Callers therefore have to test succeed before reading them.
template <class R> void Refuse(FirebaseCallback<R> callback) {
    R result;
    result.succeed = false;
    // Set explicitly because a fresh record holds 0, which would leave a failure without a code.
    result.errCode = -1;
    result.errMsg = kNotImplemented;
    ThirdThread::inst().MainThreadRun<R>(std::move(callback), std::move(result));
}

// The callback gets false and no error record, so it can't tell an absent document from a service
// that isn't connected.
void RefuseExists(std::function<void(bool)> callback) { ThirdThread::inst().MainThreadRun<bool>(std::move(callback), false); }

} // namespace

// The progress callback is dropped as well: a refused upload reports no progress, just the final
// failure.
void FirebaseStorageWrapperNoImp::UploadData(const std::string&, const std::vector<std::uint8_t>&,
                                             const std::map<std::string, std::string>&, FirebaseProgress,
                                             FirebaseCallback<FirebaseStorageUploadResult> callback) {
    Refuse(std::move(callback));
}
void FirebaseStorageWrapperNoImp::DownloadData(const std::string&, FirebaseProgress,
                                               FirebaseCallback<FirebaseStorageDownloadResult> callback) {
    Refuse(std::move(callback));
}
// The code given is -1, not ErrorObjectNotFound (-13010), so a caller that treats a missing object
// specially won't take that path here.
void FirebaseStorageWrapperNoImp::GetMetaData(const std::string&, FirebaseCallback<FirebaseStorageGetMetaDataResult> callback) {
    Refuse(std::move(callback));
}
void FirebaseStorageWrapperNoImp::DeleteData(const std::string&, FirebaseCallback<FirebaseStorageDeleteDataResult> callback) {
    Refuse(std::move(callback));
}

void FirebaseAuthWrapperNoImp::SignInAnonymous(FirebaseCallback<FirebaseAuthResult> callback) { Refuse(std::move(callback)); }
void FirebaseAuthWrapperNoImp::SignInWithGoogle(const std::string&, bool, bool, FirebaseCallback<FirebaseAuthResult> callback) {
    Refuse(std::move(callback));
}
void FirebaseAuthWrapperNoImp::SignInWithApple(bool, FirebaseCallback<FirebaseAuthResult> callback) { Refuse(std::move(callback)); }

void FirebaseFirestoreWrapperNoImp::SetData(const std::string&, const std::string&, const FirestoreDoc&, FirestoreSetOpt,
                                            FirebaseCallback<FirebaseFirestoreSetResult> callback) {
    Refuse(std::move(callback));
}
void FirebaseFirestoreWrapperNoImp::SetData(const std::string&, const FirestoreDoc&, FirestoreSetOpt,
                                            FirebaseCallback<FirebaseFirestoreSetResult> callback) {
    Refuse(std::move(callback));
}
void FirebaseFirestoreWrapperNoImp::UpdateData(const std::string&, const std::string&, const FirestoreDoc&,
                                               FirebaseCallback<FirebaseFirestoreUpdateResult> callback) {
    Refuse(std::move(callback));
}
void FirebaseFirestoreWrapperNoImp::UpdateData(const std::string&, const FirestoreDoc&,
                                               FirebaseCallback<FirebaseFirestoreUpdateResult> callback) {
    Refuse(std::move(callback));
}
void FirebaseFirestoreWrapperNoImp::GetData(const std::string&, const std::string&,
                                            FirebaseCallback<FirebaseFirestoreGetDataResult> callback) {
    Refuse(std::move(callback));
}
// The 0 left in value is no counter total; it is what the record starts with.
void FirebaseFirestoreWrapperNoImp::Increment(const std::string&, const std::string&, const std::string&, std::int64_t,
                                              FirebaseCallback<FirebaseFirestoreIncrementResult> callback) {
    Refuse(std::move(callback));
}
void FirebaseFirestoreWrapperNoImp::ExistFile(const std::string&, const std::string&, std::function<void(bool)> callback) {
    RefuseExists(std::move(callback));
}
void FirebaseFirestoreWrapperNoImp::ExistFile(const std::string&, std::function<void(bool)> callback) {
    RefuseExists(std::move(callback));
}
void FirebaseFirestoreWrapperNoImp::DeleteFile(const std::string&, const std::string&,
                                               FirebaseCallback<FirebaseFirestoreDelDataResult> callback) {
    Refuse(std::move(callback));
}
// isCreate stays false beside succeed, so it doesn't mean that the document was already there.
void FirebaseFirestoreWrapperNoImp::TryCreateFile(const std::string&, const std::string&, const FirestoreDoc&,
                                                  FirebaseCallback<FirebaseFirestoreTryCreateFileResult> callback) {
    Refuse(std::move(callback));
}

void FirebaseDatabaseWrapperNoImp::SetValue(const std::string&, const Json&, FirebaseCallback<FirebaseDatabaseSetResult> callback) {
    Refuse(std::move(callback));
}
// The text isn't parsed, so malformed JSON gets the same answer as valid JSON.
void FirebaseDatabaseWrapperNoImp::SetJsonRawValue(const std::string&, const std::string&,
                                                   FirebaseCallback<FirebaseDatabaseSetResult> callback) {
    Refuse(std::move(callback));
}
void FirebaseDatabaseWrapperNoImp::GetValue(const std::string&, FirebaseCallback<FirebaseDatabaseGetResult> callback) {
    Refuse(std::move(callback));
}
void FirebaseDatabaseWrapperNoImp::Increment(const std::string&, std::int32_t, FirebaseCallback<FirebaseDatabaseIncResult> callback) {
    Refuse(std::move(callback));
}
