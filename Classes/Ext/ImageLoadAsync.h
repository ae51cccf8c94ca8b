#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One pending sheet load of HVRLoadSprite::doLoadResourceAsync: the sheet, its contents and the
// callback to run once its atlas is loaded.
class ImageLoadAsync : public engine::Ref {
public:
    static ImageLoadAsync* create();
    ~ImageLoadAsync() override;

    virtual engine::CallFuncO* getSuccessCallback() const { return m_successCallback; }
    // Retains the new callback and releases the old one.
    virtual void setSuccessCallback(engine::CallFuncO* callback);
    virtual const std::string& getPlistPath() const { return m_plistPath; }
    virtual void setPlistPath(const std::string& path) { m_plistPath = path; }
    virtual engine::Dictionary* getDic() const { return m_dic.get(); }
    virtual void setDic(engine::Dictionary* dic) { m_dic = dic; }

    // The atlas is loaded: `texture` names it (an engine::String), or is null when the load
    // failed. Adds the sheet's frames with that texture, then runs the callback once with the
    // texture as its object.
    void addImageCallback(engine::Ref* texture);

private:
    ImageLoadAsync() = default;

    engine::CallFuncO* m_successCallback = nullptr;  ///< retained; cleared once run
    std::string m_plistPath;
    // Kept alive until the load completes (the contents outlive the frame that read them).
    HVRSafeObject<engine::Dictionary> m_dic;
};
