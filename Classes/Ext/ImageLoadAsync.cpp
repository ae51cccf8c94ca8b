/*
 * Finishes one sheet load: addImageCallback registers the sheet's frames, then uses up the stored
 * callback.
 */
#include "Ext/ImageLoadAsync.h"

using namespace engine;

ImageLoadAsync* ImageLoadAsync::create() {
    auto* job = new ImageLoadAsync();
    return autoreleasedOrNull(job, true);
}

ImageLoadAsync::~ImageLoadAsync() {
    if (m_successCallback) m_successCallback->release();
}

void ImageLoadAsync::setSuccessCallback(CallFuncO* callback) {
    // Retained before the release, so setting the callback already held does not free it.
    if (callback) callback->retain();
    if (m_successCallback) m_successCallback->release();
    m_successCallback = callback;
}

void ImageLoadAsync::addImageCallback(Ref* texture) {
    auto* name = dynamic_cast<String*>(texture);
    // After a failed load the callback is not run; it stays held until it is replaced or the job
    // is destroyed.
    if (!name) return;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(m_plistPath, name->getString());
    CallFuncO* callback = m_successCallback;
    if (!callback) return;
    // Taken out first: the callback may start another load or drop this one.
    m_successCallback = nullptr;
    callback->setObject(texture);
    callback->execute();
    callback->release();
}
