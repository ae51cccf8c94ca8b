#pragma once

// A protected member with a virtual getter and setter: HVR_PROPERTY(int, m_rank, Rank) gives
// getRank() and setRank(int).
#define HVR_PROPERTY(varType, varName, funName)                      \
protected:                                                           \
    varType varName{};                                               \
                                                                     \
public:                                                              \
    virtual varType get##funName() const { return varName; }         \
    virtual void set##funName(varType value) { varName = value; }

// The same for a text, passed by reference.
#define HVR_PROPERTY_TEXT(varName, funName)                                     \
protected:                                                                      \
    std::string varName;                                                        \
                                                                                \
public:                                                                         \
    virtual const std::string& get##funName() const { return varName; }         \
    virtual void set##funName(const std::string& value) { varName = value; }
