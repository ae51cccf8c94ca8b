/*
 * Spreads a login load over frames as numbered steps that share a step index and a list position.
 * parseObject resets both, runs the first part directly and lets the scheduler call update for the
 * rest. The hold on the release queue ends with the last step, a cancellation or the destructor,
 * whichever comes first.
 */
#include "Ext/DataParse.h"

#include "Ext/HVRCommonUtils.h"

using namespace engine;

DataParse* DataParse::s_running = nullptr;

DataParse::~DataParse() {
    if (s_running == this) s_running = nullptr;
    endReleaseHold();
}

// Clearing the flag makes repeated calls harmless, so one hold() is matched by one endHold().
void DataParse::endReleaseHold() {
    if (!m_holdsReleases) return;
    m_holdsReleases = false;
    ReleaseQueue::getInstance()->endHold();
}

size_t DataParse::entriesPerFrame(int step) {
    switch (step) {
        case 23: return kQueuesPerFrame;
        case 25: return kBuildingsPerFrame;
        case 35: return kItemsPerFrame;
        default: return kEntriesPerFrame;
    }
}

void DataParse::parseObject(Dictionary* loginData) {
    m_data = loginData;
    m_step = 0;
    m_next = 0;
    s_running = this;
    if (!m_holdsReleases) {
        m_holdsReleases = true;
        ReleaseQueue::getInstance()->hold();
    }
    HVRCommonUtils::resetData(loginData);
    update(0);
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
}

void DataParse::update(float) {
    if (m_step > kLastStep) {
        Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
        m_data = nullptr;
        s_running = nullptr;
        // This may delete the object, so no member is touched afterwards.
        release();
        return;
    }
    // False keeps m_step, so the next frame resumes the same step: 450 buildings at 200 a frame
    // need at least three.
    if (!HVRCommonUtils::initOperationPart(m_step, m_data.get(), m_next, entriesPerFrame(m_step))) return;
    m_next = 0;
    if (m_step == kLastStep) {
        HVRCommonUtils::finishLoginLoad();
        endReleaseHold();
    }
    ++m_step;
}

void DataParse::cancelRunning() {
    DataParse* running = s_running;
    if (!running) return;
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(running);
    s_running = nullptr;
    running->m_data = nullptr;
    running->endReleaseHold();
    running->release();
}
