#include "obj/NodeRef.h"

#include "obj/ObjectManager.h"

NodeRef::NodeRef(CYkPathNode* node) : m_node(node)
{
    if (m_node)
        m_node->IncrementRef();
}

void NodeRef::Reset()
{
    if (CYkPathNode* node = std::exchange(m_node, nullptr)) {
        node->DecrementRef();
        GetObjectManager()->DeleteObject(node);
    }
}

NodeHold::NodeHold(CYkPathNode* node, DelFlag flag) : m_node(node), m_flag(flag)
{
    if (m_node)
        m_node->SetDelFlagOn(m_flag);
}

void NodeHold::Reset()
{
    if (CYkPathNode* node = std::exchange(m_node, nullptr)) {
        node->SetDelFlagOff(m_flag);
        GetObjectManager()->DeleteObject(node);
    }
}
