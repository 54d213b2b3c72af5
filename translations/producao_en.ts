<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>MensagensPeriferico</name>
    <message>
        <location filename="../src/devices/MensagensPeriferico.cpp" line="21"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <location filename="../src/devices/MensagensPeriferico.cpp" line="25"/>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>The configured communication port &quot;%1&quot; does not exist or is unavailable.</translation>
    </message>
    <message>
        <location filename="../src/devices/MensagensPeriferico.cpp" line="29"/>
        <source>Não foi possível abrir a porta de comunicação &quot;%1</source>
        <translation>Could not open the communication port &quot;%1</translation>
    </message>
    <message>
        <location filename="../src/devices/MensagensPeriferico.cpp" line="33"/>
        <source>Dispositivo desconhecido.<byte value="xd"/>Entre em contato com o suporte técnico!</source>
        <translation>Unknown device.<byte value="xd"/>Please contact technical support!</translation>
    </message>
    <message>
        <location filename="../src/devices/MensagensPeriferico.cpp" line="37"/>
        <source>Leitor Serial parametrizado &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>The configured serial reader &quot;%1&quot; does not exist or is unavailable.</translation>
    </message>
    <message>
        <location filename="../src/devices/MensagensPeriferico.cpp" line="41"/>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>Attention! Scale not found! Check that the scale is switched on and connected to the workstation!!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="49"/>
        <source>Número Inválido!
<byte value="xd"/>Campo %1 : %2</source>
        <translation>Invalid Number!
<byte value="xd"/>Field %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/lines/U_CodigoPesquisa.cpp" line="45"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/lines/U_CodigoPesquisa.cpp" line="47"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/lines/U_CodigoPesquisa.cpp" line="49"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>TBalancaEstacao</name>
    <message>
        <location filename="../src/devices/U_BalancaEstacao.cpp" line="325"/>
        <source>Aguardando pesagem...</source>
        <translation>Waiting for weighing...</translation>
    </message>
</context>
<context>
    <name>TClienteSocketBalanca</name>
    <message>
        <location filename="../src/devices/ClienteSocketBalanca.cpp" line="33"/>
        <source>Endereço da balança não informado.</source>
        <translation>Scale address not given.</translation>
    </message>
</context>
<context>
    <name>TEstornoEtiqueta</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="43"/>
        <source>pela Desossa!</source>
        <translation>by Deboning!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="45"/>
        <source>pelo Miúdos!</source>
        <translation>by Offal!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="47"/>
        <source>pelo Embutidos!</source>
        <translation>by Sausages!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="49"/>
        <source>pelo Industrializados!</source>
        <translation>by Processed Goods!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="51"/>
        <source>pelo Tendal!</source>
        <translation>by the Carcass Rail!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="104"/>
        <source>Número de Etiqueta inexistente! [%1]</source>
        <translation>Label Number does not exist! [%1]</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="123"/>
        <source>Estorno de Etiqueta realizado com sucesso!</source>
        <translation>Label Reversal completed successfully!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="124"/>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="189"/>
        <source>Estorno encaminhado para aprovação!</source>
        <translation>Reversal sent for approval!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="135"/>
        <source>Deseja estornar a última pesagem?</source>
        <translation>Reverse the last weighing?</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="145"/>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="152"/>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="221"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="146"/>
        <source>ATENÇÃO: É necessário configurar nos parâmetros da produção o motivo do estorno!</source>
        <translation>ATTENTION: The reversal reason must be set up in the production parameters!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="153"/>
        <source>ATENÇÃO: Não foi encontrada a última etiqueta para esta Estação de Trabalho ou esta O.P! </source>
        <translation>ATTENTION: No last label was found for this Workstation or this P.O.! </translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="164"/>
        <source>Número de Etiqueta inexistente!</source>
        <translation>Label Number does not exist!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="168"/>
        <source>Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta. Utilize o botão &quot;Estorno&quot; !</source>
        <translation>Operation not allowed! Last label made from a Pre-Label. Use the &quot;Reversal&quot; button!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="222"/>
        <source>ATENÇÃO: É necessário configurar a permissão de Estorno Produção para o usuário: em Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>ATTENTION: The Production Reversal permission must be set up for the user: in Production Module Parameters -&gt; Permissions Tab -&gt; Production Reversal Tab.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="232"/>
        <source>A Etiqueta %1 pertence a outra empresa!</source>
        <translation>Label %1 belongs to another company!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="238"/>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a cópia! [%2]</source>
        <translation>Layout (%1) is Inactive! Change the layout of the Source Product to go on with the copy! [%2]</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="246"/>
        <source>A Etiqueda informada [%1] encontra-se BLOQUEADA! Não é possível efetuar o estorno!</source>
        <translation>The Label entered [%1] is BLOCKED! It cannot be reversed!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="252"/>
        <source>A Etiqueta %1 não possui área produtora válida e não pode ser estornada!</source>
        <translation>Label %1 has no valid producing area and cannot be reversed!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="257"/>
        <source>A Etiqueta %1 deverá ser estornada %2</source>
        <translation>Label %1 must be reversed %2</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="261"/>
        <source>A Etiqueta %1 já passou pelo Estorno!</source>
        <translation>Label %1 has already been reversed!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="265"/>
        <source>O Estorno da Etiqueta %1 já aguarda aprovação!</source>
        <translation>The reversal of Label %1 already awaits approval!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="269"/>
        <source>A Etiqueta %1 já foi Expedida!</source>
        <translation>Label %1 has already been Shipped!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="281"/>
        <source>Atenção! Essa etiqueta pertence ao Pallet %1 já finalizado, caso confirme a operação uma nova Etiqueta de Pallet será impressa!</source>
        <translation>Attention! This label belongs to the already closed Pallet %1; if you confirm, a new Pallet Label will be printed!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="329"/>
        <source>A nova Etiqueta do Pallet %1 não foi impressa!</source>
        <translation>The new Label of Pallet %1 was not printed!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="359"/>
        <source>Estorno de Etiqueta</source>
        <translation>Label Reversal</translation>
    </message>
</context>
<context>
    <name>TF_LinhaProducao</name>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="160"/>
        <source>ordens de produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="161"/>
        <source>paradas de produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="163"/>
        <source>períodos de contingência da integração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="164"/>
        <source>ordens de compra de gado</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::EnvioGRF</name>
    <message>
        <location filename="../src/station/EnvioGRF.cpp" line="40"/>
        <location filename="../src/station/EnvioGRF.cpp" line="57"/>
        <source>Porta inválida! (%1)</source>
        <translation>Invalid port! (%1)</translation>
    </message>
    <message>
        <location filename="../src/station/EnvioGRF.cpp" line="52"/>
        <source>A porta %1 da impressora não está mapeada nesta estação (inclua-a no grupo [ports] do arquivo %2)</source>
        <translation>Printer port %1 is not mapped on this workstation (add it to the [ports] group of the file %2)</translation>
    </message>
    <message>
        <location filename="../src/station/EnvioGRF.cpp" line="60"/>
        <source>Acesso Negado</source>
        <translation>Access Denied</translation>
    </message>
    <message>
        <location filename="../src/station/EnvioGRF.cpp" line="64"/>
        <source>A impressora não recebeu o arquivo (%1)</source>
        <translation>The printer did not receive the file (%1)</translation>
    </message>
</context>
<context>
    <name>korva::IndicadorContingencia</name>
    <message>
        <location filename="../src/integration/IndicadorContingencia.cpp" line="50"/>
        <source>Integração em contingência (Offline) desde %1</source>
        <translation>Integration in contingency (Offline) since %1</translation>
    </message>
    <message>
        <location filename="../src/integration/IndicadorContingencia.cpp" line="52"/>
        <source>Integração em contingência (Offline)</source>
        <translation>Integration in contingency (Offline)</translation>
    </message>
</context>
<context>
    <name>korva::Lampada</name>
    <message>
        <location filename="../src/station/Lampada.cpp" line="17"/>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <location filename="../src/station/Lampada.cpp" line="17"/>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>korva::Module</name>
    <message>
        <location filename="../src/module/Module.cpp" line="100"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/module/Module.cpp" line="101"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>korva::RastreabilidadePecas</name>
    <message>
        <location filename="../src/station/RastreabilidadePecas.cpp" line="119"/>
        <source>Produzidas</source>
        <translation>Produced</translation>
    </message>
    <message>
        <location filename="../src/station/RastreabilidadePecas.cpp" line="119"/>
        <source>Produzidas Grupo</source>
        <translation>Produced (group)</translation>
    </message>
    <message>
        <location filename="../src/station/RastreabilidadePecas.cpp" line="119"/>
        <source>Peças Totais</source>
        <translation>Total pieces</translation>
    </message>
    <message>
        <location filename="../src/station/RastreabilidadePecas.cpp" line="119"/>
        <source>Restante</source>
        <translation>Remaining</translation>
    </message>
</context>
<context>
    <name>korva::TCF_Login</name>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="63"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Enter the user name and password</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="65"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="67"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>korva::TDatabaseLogin</name>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="41"/>
        <location filename="../src/forms/base/C_Login.cpp" line="50"/>
        <source>Usuário ou senha inválidos.</source>
        <translation>Invalid user name or password.</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="44"/>
        <source>Senhas erradas demais para %1: tente de novo em %2 s.</source>
        <translation>Too many wrong passwords for %1: try again in %2 s.</translation>
    </message>
</context>
<context>
    <name>korva::TF_ControleParadaProducao</name>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="89"/>
        <source>Controle Parada Produção</source>
        <translation>Production Stop Control</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="122"/>
        <source>Estação de Trabalho Parada</source>
        <translation>Workstation Stopped</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="123"/>
        <source>Parado desde</source>
        <translation>Stopped since</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="126"/>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="127"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="146"/>
        <source>&amp;Voltar</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="146"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="147"/>
        <source>&amp;Logoff</source>
        <translation>&amp;Log off</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="147"/>
        <source>Logoff na aplicação</source>
        <translation>Log off the application</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="206"/>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="207"/>
        <source>Estação de Trabalho</source>
        <translation>Workstation</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="208"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="388"/>
        <source>ATENÇÃO! Não existe Ordem de Produção Ativa.</source>
        <translation>ATTENTION! There is no active Production Order.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="422"/>
        <source>Erro na inserção da Parada!</source>
        <translation>Error inserting the Stop!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="550"/>
        <source>Confirma o Logoff da Aplicação?</source>
        <translation>Confirm logging off the Application?</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="574"/>
        <source>ATENÇÃO! É obrigatório informar o motivo da parada!</source>
        <translation>ATTENTION! The reason for the stop is required!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="589"/>
        <source>Erro ao gravar o motivo da parada!</source>
        <translation>Error saving the reason for the stop!</translation>
    </message>
</context>
<context>
    <name>korva::TF_DetailGrid5</name>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="385"/>
        <source>A gravação falhou e a transação não pôde ser desfeita: %1</source>
        <translation>The save failed and its transaction could not be undone: %1</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="388"/>
        <source>Erro da gravação: %1</source>
        <translation>Save error: %1</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="75"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="92"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="75"/>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="76"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="93"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="76"/>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="77"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="94"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="77"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="98"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="99"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="100"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="319"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="402"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="320"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Do you want to save the record?</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="402"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
</context>
<context>
    <name>korva::TF_DetalheFilho</name>
    <message>
        <location filename="../src/lines/U_DetalheFilho.cpp" line="49"/>
        <location filename="../src/lines/U_DetalheFilho.cpp" line="71"/>
        <source>Confirmação</source>
        <translation type="unfinished">Confirmation</translation>
    </message>
    <message>
        <location filename="../src/lines/U_DetalheFilho.cpp" line="50"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation type="unfinished">Data changed. Do you want to save the record?</translation>
    </message>
</context>
<context>
    <name>korva::TF_EntryGrid5</name>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="57"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="69"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="57"/>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="58"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="70"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="58"/>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="59"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="71"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="59"/>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="60"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="60"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="61"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="63"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="72"/>
        <source>&amp;Filtro</source>
        <translation>Fil&amp;ter</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="63"/>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="64"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="73"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="64"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="65"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="74"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="65"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="231"/>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
</context>
<context>
    <name>korva::TF_Erro</name>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="65"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="66"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="67"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="68"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>korva::TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="86"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="95"/>
        <source>E/OU</source>
        <translation>AND/OR</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="96"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="97"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="98"/>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="99"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="100"/>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="247"/>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="294"/>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="322"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="30"/>
        <source>Selecionar Pacotes GRF</source>
        <translation>Select GRF Packages</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="39"/>
        <source>&amp;Arquivos</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="39"/>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="40"/>
        <source>&amp;Porta</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="40"/>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="47"/>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="67"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="47"/>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="67"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="57"/>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="58"/>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="59"/>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="62"/>
        <source>Pacotes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="71"/>
        <source>Layouts Utilizados</source>
        <translation>Layouts Used</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="141"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printing port was not selected!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="159"/>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>At least one package with a file must be selected!</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="26"/>
        <source>Selecionar Arquivos</source>
        <translation>Select Files</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="29"/>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="30"/>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="33"/>
        <source>Arquivo GRF</source>
        <translation>GRF File</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="33"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="33"/>
        <source>Pacote</source>
        <translation>Package</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="33"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="54"/>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>At least one file must be selected!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="69"/>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>SUCCESS: File %1 OK!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="71"/>
        <source>Enviado com sucesso!</source>
        <translation>Sent successfully!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="74"/>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FAILURE: %1. File %2</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="75"/>
        <source>Falhou</source>
        <translation>Failed</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="83"/>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>Sending procedure finished with failures, check and try again!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="85"/>
        <source>Procedimento de Envio concluído!</source>
        <translation>Sending procedure finished!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="90"/>
        <source>Porta inválida! (%1)</source>
        <translation>Invalid port! (%1)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="100"/>
        <source>Arquivo vazio</source>
        <translation>Empty file</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetaQuantidade</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="31"/>
        <source>Informe a Quantidade de Etiquetas.....</source>
        <translation>Enter the Number of Labels.....</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="34"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="37"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="40"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="58"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="113"/>
        <source>A quantidade máxima de etiquetas múltiplas não pode exceder o valor de %1!<byte value="xd"/>Este parâmetro está definido na guia Etiquetas.</source>
        <translation>The maximum number of multiple labels cannot exceed %1!<byte value="xd"/>This parameter is set on the Labels tab.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="124"/>
        <source>Processo em andamento !!!<byte value="xd"/><byte value="xd"/>Aguarde o encerramento</source>
        <translation>Process running !!!<byte value="xd"/><byte value="xd"/>Wait for it to finish</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="128"/>
        <source>Informe a quantidade de Etiquetas!</source>
        <translation>Enter the number of labels!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="131"/>
        <source>Processando Impressão de Etiquetas...</source>
        <translation>Printing labels...</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="143"/>
        <source>Processo Cancelado</source>
        <translation>Process cancelled</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetaSaldoProducao</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="62"/>
        <source>Saldo Produção</source>
        <translation>Production Balance</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="67"/>
        <source>O.P.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="67"/>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="67"/>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="67"/>
        <source>A Produzir</source>
        <translation>To Produce</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="67"/>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="67"/>
        <source>Falta Produzir</source>
        <translation>Left to Produce</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetas</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetas.cpp" line="43"/>
        <source>Saída da Produção</source>
        <translation>Production Output</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetas.cpp" line="160"/>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetas.cpp" line="160"/>
        <source>Realizada</source>
        <translation>Done</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="162"/>
        <source>É necessário informar as etiquetas Internas &lt;F3&gt; </source>
        <translation>The internal labels must be read &lt;F3&gt; </translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="170"/>
        <source>É necessário confirmar os Lotes &lt;F3&gt; </source>
        <translation>The lots must be confirmed &lt;F3&gt; </translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="182"/>
        <source>Item já concluído!</source>
        <translation>Item already finished!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="187"/>
        <source>Ordem de Produção inválida!
Verifique se a OP existe e foi iniciada pelo controle de Produção</source>
        <translation>Invalid production order!
Check that the order exists and was started by production control</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="203"/>
        <source>Peso Líquido inválido!
Verifique o peso para não ser negativo</source>
        <translation>Invalid net weight!
Check that the weight is not negative</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="209"/>
        <source>Peso inválido!
Peso 0(zerado)!</source>
        <translation>Invalid weight!
Weight 0 (zero)!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="213"/>
        <source>É Necessário ler a Pré-Etiqueta!</source>
        <translation>The pre-label must be read!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="280"/>
        <source>É necessário parametrizar &quot;Dias Limite de Produção&quot; no cadastro de parâmetro de produção, aba Pesagem Desossa</source>
        <translation>&quot;Production Limit Days&quot; must be set in the production parameters, Deboning Weighing tab</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="295"/>
        <source>Data de Impressão não permitida! 
São válidas apenas datas entre %1 e %2 conforme limite de %3 dias configurado nos parametros de produção, aba Pesagem Desossa!</source>
        <translation>Print date not allowed! 
Only dates between %1 and %2 are valid, as the limit of %3 days set in the production parameters, Deboning Weighing tab!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="312"/>
        <source>Peso Líquido Inválido
Deve estar entre %1 Kg e %2 Kg !</source>
        <translation>Invalid Net Weight
Must be between %1 kg and %2 kg !</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="366"/>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="652"/>
        <source>Aguardando pesagem...</source>
        <translation>Waiting for weighing...</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="494"/>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>Layout (%1) is inactive! Change the layout of the source product to go on with the copy!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="84"/>
        <source>Desossa</source>
        <translation>Deboning</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="85"/>
        <source>Embutidos</source>
        <translation>Sausages</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="86"/>
        <source>Miúdos</source>
        <translation>Offal</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="87"/>
        <source>Industrializados</source>
        <translation>Processed Goods</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="88"/>
        <source>Tendal</source>
        <translation>Carcass Rail</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="96"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="388"/>
        <source>&lt;F1&gt; Pr&amp;odução</source>
        <translation>&lt;F1&gt; Pr&amp;oduction</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="98"/>
        <source>F1-Embutidos</source>
        <translation>F1-Sausages</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="72"/>
        <source>Lote não cadastrado nos lotes de produção para este tipo de operação ou usuário sem permissão para o mesmo!</source>
        <translation>No production lot registered for this kind of operation, or the user may not use it!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="95"/>
        <source>Lote inválido!</source>
        <translation>Invalid lot!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="113"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="395"/>
        <source>&lt;Alt+F9&gt;&amp;Lote</source>
        <translation>&lt;Alt+F9&gt;&amp;Lot</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="149"/>
        <source>O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!</source>
        <translation>The lot cannot be permanent because the production order has not been found yet!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="158"/>
        <source>Lote inexistente ou não permitido para o usuário! Verifique se está cadastrado nos lotes de produção ou se o usuário possui permissão para o mesmo!</source>
        <translation>Lot does not exist or is not allowed for the user! Check that it is registered among the production lots and that the user may use it!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="171"/>
        <source>&lt;Alt+F9&gt;&amp;Voltar Lote</source>
        <translation>&lt;Alt+F9&gt;&amp;Back to Lot</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="186"/>
        <source>O usuário &quot;%1&quot; não possui permissão para alterar o lote!</source>
        <translation>The user &quot;%1&quot; may not change the lot!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLoteAbate.cpp" line="40"/>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLoteAbate.cpp" line="40"/>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLoteAbate.cpp" line="133"/>
        <source>Lote de Abate %1 não informado na Matéria-Prima da OP!</source>
        <translation>Slaughter lot %1 is not among the order&apos;s raw material!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLoteAbate.cpp" line="139"/>
        <source>É necessário Informar a Quantidade de Peças!</source>
        <translation>The number of pieces must be entered!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLoteAbate.cpp" line="207"/>
        <source>É necessário Informar Lote Abate e a Quantidade de Peças!</source>
        <translation>The slaughter lot and the number of pieces must be entered!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasOrdem.cpp" line="154"/>
        <source>A Ordem de Produção escolhida como padrão (%1) está Inativa! </source>
        <translation>The production order chosen by default (%1) is inactive! </translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasOrdem.cpp" line="169"/>
        <source>Não existe Ordem de Produção ativa para o Produto %1!</source>
        <translation>There is no active production order for product %1!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasOrdem.cpp" line="216"/>
        <source>Produto encerrado e não existente em outra Ordem de Produção!</source>
        <translation>Product finished and not in another production order!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasOrdem.cpp" line="301"/>
        <source>Não existe Layout Pallet Homogêneo configurado nos parametros de produção ou o mesmo encontra-se Inativo!</source>
        <translation>No homogeneous pallet layout is set in the production parameters, or it is inactive!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasParametros.cpp" line="95"/>
        <source>É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!</source>
        <translation>The stock movement kind of production must be set in the Production Parameters!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasParametros.cpp" line="112"/>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>ATTENTION! No scales are configured. Please check.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasParametros.cpp" line="155"/>
        <source>É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!</source>
        <translation>The factory code must be filled in on the production line record!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasParametros.cpp" line="171"/>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="135"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="369"/>
        <source>Minha Estação</source>
        <translation>My Station</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasParametros.cpp" line="171"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="369"/>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="79"/>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="88"/>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="324"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="375"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="79"/>
        <source>Código Produto</source>
        <translation>Product Code</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="79"/>
        <source>Mais Produzido</source>
        <translation>Most Produced</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="80"/>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="88"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="346"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="375"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="88"/>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="263"/>
        <source>Etiqueta pertence ao produto (%1), diferente do produto da produção!</source>
        <translation>The label belongs to product (%1), not the product being produced!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasPerifericos.cpp" line="166"/>
        <source>Produto não localizado. Verifique o código GTIN-13 informado.</source>
        <translation>Product not found. Check the GTIN-13 code given.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="324"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="325"/>
        <source>Código de Barra</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="325"/>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="344"/>
        <source>Prioridade Produção</source>
        <translation>Production Priority</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="339"/>
        <source>Produto informado pelo processo de Pré-Etiqueta</source>
        <translation>Product given by the pre-label process</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="456"/>
        <source>Essa operação cancela todas as etiqueta lidas, deseja continuar?</source>
        <translation>This discards every label read; go on?</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="470"/>
        <source>Código de Barras de Porcionados inválido!</source>
        <translation>Invalid portioned-product barcode!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="483"/>
        <source>Não existe OP ativa ou usuário não tem permissão no turno da linha de produção ! Por Favor verifique!</source>
        <translation>There is no active order, or the user has no permission in the shift of the production line ! Please check!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="535"/>
        <source>É necessário configurar o código EAN no Cadastro de Produto!</source>
        <translation>The EAN code must be set on the product record!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="540"/>
        <source>O Produto informado está bloqueado. Verifique!</source>
        <translation>The product given is blocked. Check!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="554"/>
        <source>Este terminal está configurado para não usar porta serial. É necessário informar um produto que permita peso padrão!!!</source>
        <translation>This terminal is set to use no serial port. A product that allows a standard weight must be given!!!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="567"/>
        <source>Este produto não possui embalagem! Favor rever o cadastro!</source>
        <translation>This product has no packaging! Please review its record!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="582"/>
        <source>Este Produto não pertence à Linha de Produto Carne com Osso!</source>
        <translation>This product is not of the bone-in meat product line!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="616"/>
        <source>Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?</source>
        <translation>Product not in this production order! Replace the order?</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="640"/>
        <source>Parametro Lote Inválido!
Verifique se a Descrição esta informada no Lote: %1</source>
        <translation>Invalid lot parameter!
Check that lot %1 has a description</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTaras.cpp" line="130"/>
        <source>O valor da tara não pode ser menor que zero! Verifique no cadastro do produto os pesos das embalagens e taras cadastradas!</source>
        <translation>The tare cannot be less than zero! Check the packaging weights and tares of the product record!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTaras.cpp" line="390"/>
        <source>Operação não permitida!
Informe o produto que será produzido.</source>
        <translation>Operation not allowed!
Enter the product to be produced.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTaras.cpp" line="415"/>
        <source>A quantidade de peças informada está fora do intervalo configurado em Programação de Produção - Detalhes Programação de Produção - Aba - Produtos a Produzir (%1 a %2) !</source>
        <translation>The number of pieces is outside the range set in Production Planning - Planning Details - Products to Produce tab (%1 to %2) !</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTaras.cpp" line="541"/>
        <source> Data Não Pode Ser Maior Que A Atual !</source>
        <translation> The date cannot be later than today !</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="120"/>
        <source>Saldo &amp;Produção</source>
        <translation>&amp;Production Balance</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="121"/>
        <source>Etiqueta Palle&amp;t</source>
        <translation>Palle&amp;t Label</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="122"/>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Load GRF</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="123"/>
        <source>&lt;F9&gt; &amp;Ler Pré-Etiqueta</source>
        <translation>&lt;F9&gt; &amp;Read Pre-Label</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="124"/>
        <source>Saldo da ordem de produção do produto</source>
        <translation>Balance of the product&apos;s production order</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="143"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="153"/>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="161"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="316"/>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="165"/>
        <source>Balança conectada</source>
        <translation>Scale connected</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="167"/>
        <source>O&amp;rdem</source>
        <translation>O&amp;rder</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="177"/>
        <source>Etiqueta O.P(F7)</source>
        <translation>Order Label (F7)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="203"/>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="206"/>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="215"/>
        <source>Produto (F2)</source>
        <translation>Product (F2)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="222"/>
        <source>Pesquisa de produtos (F3)</source>
        <translation>Product search (F3)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="231"/>
        <source>Peças (F3)</source>
        <translation>Pieces (F3)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="236"/>
        <source>&amp;Data Impressão</source>
        <translation>Print &amp;Date</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="237"/>
        <source>&amp;Fixar</source>
        <translation>&amp;Keep</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="239"/>
        <source>Rastreabilidade Peças</source>
        <translation>Piece Traceability</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="257"/>
        <source>Taras</source>
        <translation>Tares</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="271"/>
        <source>Embalagem</source>
        <translation>Packaging</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="271"/>
        <source>Plástico</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="272"/>
        <source>Recipiente</source>
        <translation>Container</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="272"/>
        <source>Varas</source>
        <translation>Rods</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="273"/>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="273"/>
        <source>Coletiva</source>
        <translation>Collective</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="274"/>
        <source>Carretilha</source>
        <translation>Trolley</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="274"/>
        <source>Gancheira</source>
        <translation>Hook</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="289"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="290"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="291"/>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="309"/>
        <source>Peso Padrão</source>
        <translation>Standard Weight</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="312"/>
        <source>&amp;Peso Padrão Variável</source>
        <translation>Variable Standard &amp;Weight</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="313"/>
        <source>&amp;Pesagem Automática</source>
        <translation>&amp;Automatic Weighing</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="314"/>
        <source>&amp;Múltiplas Etiquetas</source>
        <translation>&amp;Multiple Labels</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="318"/>
        <source>Liga e desliga a leitura da balança</source>
        <translation>Switches the scale reading on and off</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="321"/>
        <source>Pesagem pronta para confirmar</source>
        <translation>Weighing ready to confirm</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="322"/>
        <source>&lt;F5&gt; Confirma Impressão da Etiqueta</source>
        <translation>&lt;F5&gt; Confirm Label Printing</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="339"/>
        <source>Lote Abate (F3)</source>
        <translation>Slaughter Lot (F3)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="341"/>
        <source>Confirma (F5)</source>
        <translation>Confirm (F5)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="346"/>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="346"/>
        <source>Caixa</source>
        <translation>Box</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="346"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="357"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="359"/>
        <source>&lt;F4&gt; Fechar Pallet</source>
        <translation>&lt;F4&gt; Close Pallet</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="360"/>
        <source>&lt;F6&gt; Reabrir Pallet</source>
        <translation>&lt;F6&gt; Reopen Pallet</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="365"/>
        <source>Produtos do Processo</source>
        <translation>Products of the Process</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="370"/>
        <source>Itens a Produzir</source>
        <translation>Items to Produce</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="375"/>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="389"/>
        <source>&lt;F2&gt; Produto</source>
        <translation>&lt;F2&gt; Product</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="390"/>
        <source>&lt;F8&gt; Última Etq</source>
        <translation>&lt;F8&gt; Last Label</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="391"/>
        <source>&lt;F10&gt;2ª &amp;Via</source>
        <translation>&lt;F10&gt;&amp;Copy</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="392"/>
        <source>&lt;F11&gt;&amp;Estorno</source>
        <translation>&lt;F11&gt;&amp;Reverse</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="393"/>
        <source>&lt;Alt+F11&gt;&amp;Est. Última</source>
        <translation>&lt;Alt+F11&gt;Reverse &amp;Last</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="394"/>
        <source>&lt;Alt+F6&gt;Tara</source>
        <translation>&lt;Alt+F6&gt;Tare</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="399"/>
        <source>&lt;F12&gt; Parar</source>
        <translation>&lt;F12&gt; Stop</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="421"/>
        <source>Últimas Caixas</source>
        <translation>Last Boxes</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasPerifericos.cpp" line="86"/>
        <source>Balança sem comunicação. Reconectando...</source>
        <translation>Scale not responding. Reconnecting...</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasPerifericos.cpp" line="88"/>
        <source>Balança reconectada.</source>
        <translation>Scale reconnected.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLeitores.cpp" line="520"/>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error in the Generic Weighing Routine. Error:</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetasAlteraLote</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="40"/>
        <source>Informe o Lote</source>
        <translation>Enter the Lot</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="51"/>
        <source>Pesquisa de lotes (F3)</source>
        <translation>Lot search (F3)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="54"/>
        <source>Alterar Definitivo</source>
        <translation>Change Permanently</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="56"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="98"/>
        <source>Lote inválido ou não permitido para o usuário!</source>
        <translation>Invalid lot, or not allowed for the user!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="129"/>
        <source>Número do Lote</source>
        <translation>Lot Number</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="129"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetasDetalhe</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="91"/>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Enter the Label Number....</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="106"/>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="107"/>
        <source>&lt;F4&gt; &amp;Cancela</source>
        <translation>&lt;F4&gt; &amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="122"/>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="124"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="128"/>
        <source>Leitor conectado</source>
        <translation>Reader connected</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="131"/>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Set up</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="134"/>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="139"/>
        <source>Pré-Etiqueta</source>
        <translation>Pre-Label</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="142"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="215"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="145"/>
        <source>Pesquisa Produto (F3)</source>
        <translation>Search Product (F3)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="150"/>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="169"/>
        <source>Motivo Estorno</source>
        <translation>Reversal Reason</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="173"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="179"/>
        <source>Pesquisa Motivo (F3)</source>
        <translation>Search Reason (F3)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="175"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="185"/>
        <source>Entrada</source>
        <translation>Input</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="217"/>
        <source>Número de Série</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="219"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="221"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="223"/>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="225"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="227"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="229"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="231"/>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="233"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="235"/>
        <source>Segundas Vias</source>
        <translation>Second Copies</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="239"/>
        <source>ID Pré-Etiqueta</source>
        <translation>Pre-Label ID</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="560"/>
        <source>Pré-etiqueta não possui produção relacionada.!</source>
        <translation>The pre-label has no related production!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="561"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="575"/>
        <source>Número de Etiqueta inexistente ou já expedida!</source>
        <translation>Label Number does not exist or was already shipped!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="562"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="576"/>
        <source>Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>If the label was shipped, use the reprint.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="608"/>
        <source>Número de Etiqueta inexistente !</source>
        <translation>Label Number does not exist!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="627"/>
        <source>Produto inválido ou com caixas já expedidas!</source>
        <translation>Invalid product or its boxes were already shipped!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="628"/>
        <source>Caso as caixas forem expedidas, utilize a reimpressão.</source>
        <translation>If the boxes were shipped, use the reprint.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="644"/>
        <source>A Etiqueta %1 pertence a outra empresa!</source>
        <translation>Label %1 belongs to another company!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="646"/>
        <source>A Etiqueta %1 já passou pelo Estorno!</source>
        <translation>Label %1 has already been reversed!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="649"/>
        <source>O Estorno da Etiqueta %1 já aguarda aprovação!</source>
        <translation>The reversal of Label %1 already awaits approval!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="656"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="657"/>
        <source>ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.</source>
        <translation>ATTENTION: The last label produced could not be reversed.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="658"/>
        <source>A mesma ultrapassou o limite de %1 segundos parametrizados. Data Produção Etiqueta: %2!</source>
        <translation>It exceeded the limit of %1 seconds set up. Label Production Date: %2!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="668"/>
        <source>A Ordem de Produção %1 já foi encerrada.</source>
        <translation>Production Order %1 has already been closed.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="688"/>
        <source>Ativa</source>
        <translation>Live</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="691"/>
        <source>Estornada</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="694"/>
        <source>Estorno aguardando aprovação</source>
        <translation>Reversal awaiting approval</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="697"/>
        <source>Cancelada</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="737"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="751"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="737"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="751"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="777"/>
        <source>Etiqueta está Cancelada!</source>
        <translation>The Label is Cancelled!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="781"/>
        <source>É necessário informar o motivo do Estorno!</source>
        <translation>The Reversal reason is required!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="789"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="803"/>
        <source>O Motivo de Estorno informado(%1) não foi encontrado!</source>
        <translation>The Reversal Reason entered(%1) was not found!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="796"/>
        <source>É necessário informar o motivo!</source>
        <translation>The reason is required!</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetasLogin</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="112"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="123"/>
        <source>Loga o usuário</source>
        <translation>Logs the user in</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="124"/>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="141"/>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="148"/>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="155"/>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="325"/>
        <source>Não é possível iniciar a pesagem! 
Não existe Ordem de Produção ativa  para a linha %1 - %2 !</source>
        <translation>Weighing cannot start! 
There is no active production order  for line %1 - %2 !</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="350"/>
        <source>Nenhhum &quot;Local de Produção&quot; cadastrado para o usuário %1.
 Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation>No &quot;Production Place&quot; registered for user %1.
 Enter the production place in the parameters to go on !</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="365"/>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match !</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="380"/>
        <source>O Usuário sem permissão para esta operação ! </source>
        <translation>The user may not do this ! </translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasMensagem.cpp" line="38"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasMensagem.cpp" line="40"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasMensagem.cpp" line="42"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducao</name>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="238"/>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="276"/>
        <source>Ativos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="276"/>
        <source>Inativos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="288"/>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="289"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="290"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="328"/>
        <source>A linha de produção não pode ser excluída, pois possui: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="338"/>
        <source>A linha de produção não pode ser excluída, pois outros registros do sistema a utilizam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="354"/>
        <source>É Necessário informar a Empresa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="358"/>
        <source>Empresa não cadastrada ou não permitida para o usuário.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="372"/>
        <source>Endereço Almoxarifado não cadastrado ou não pertence ao Almoxarifado informado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="375"/>
        <source>É Necessário informar o Código Fábrica!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="377"/>
        <source>É Necessário informar os Dias de duração da Produção!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="379"/>
        <source>É Necessário informar o Limite Dias Futuro para Data Etiqueta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="381"/>
        <source>É Necessário informar o Limite Dias Reabertura Produção!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="384"/>
        <source>Atenção! Não é possível desmarcar opção para informar a quantidade de peças na pesagem da produção quando Controle de Lote Abate na OP estiver ativado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="389"/>
        <source>É necessário Informar o Tipo de Movimentação de Entrada do Estoque, (Retorno de Materiais)! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="398"/>
        <source>Atenção! Caso Marcado o campo &quot;Permite Localizar O.P na Saída da Produção com Código de Barras&quot;, é Obrigatório informar o Layout de Etiqueta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="406"/>
        <source>O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está marcado, portanto é obrigatório informar o Número do Lote. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="416"/>
        <source>ATENÇÃO! Lote não localizado. Por favor verfique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="419"/>
        <source>O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está marcado, portanto é obrigatório informar a Procedência. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="425"/>
        <source>ATENÇÃO! Procedencia não localizada. Por favor verfique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="431"/>
        <source>ATENÇÃO! Informe a Data Início da Produção Conjunta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="438"/>
        <source>ATENÇÃO! Esta Linha de Produção já possui O.P com produção conjunta.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalhe</name>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="86"/>
        <source>Detalhes Linha de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="182"/>
        <source>Pesquisa (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="253"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="255"/>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="257"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="654"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="656"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="658"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="259"/>
        <source>Objeto de Custo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="262"/>
        <source>Tipo Processo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="263"/>
        <source>Desossa</source>
        <translation>Deboning</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="263"/>
        <source>Abate/Miúdos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="263"/>
        <source>Tendal</source>
        <translation>Carcass Rail</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="263"/>
        <source>Industrializado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="264"/>
        <source>Beneficiamento Externo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="268"/>
        <source>Ativa</source>
        <translation type="unfinished">Live</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="273"/>
        <source>Tipo Abate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="274"/>
        <source>Bovinos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="274"/>
        <source>Suínos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="276"/>
        <source>Utiliza Plano de Armazenagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="288"/>
        <source>Geral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="295"/>
        <source>Almoxarifado Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="300"/>
        <source>Endereço Almoxarifado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="303"/>
        <source>S.I.F.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="304"/>
        <source>Dias de duração da Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="306"/>
        <source>Limite Dias Reabertura Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="309"/>
        <source>Local de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="311"/>
        <source>Código Fábrica (uso código barras)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="312"/>
        <source>Limite Dias Futuro para Data Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="315"/>
        <source>Data Encerramento Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="317"/>
        <source>Igual Data Última Movimentação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="317"/>
        <source>Maior ou Igual Data Última Movimentação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="321"/>
        <source>Identif. Produto (Saída Produção)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="322"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="391"/>
        <source>Manual</source>
        <translation type="unfinished">Manual</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="322"/>
        <source>Código de Barras EAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="325"/>
        <source>Executa Operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="327"/>
        <source>Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="328"/>
        <source>Reprocessamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="329"/>
        <source>Reclassificação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="337"/>
        <source>Desativar Controle de Peças Produzidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="338"/>
        <source>Permite Selecionar OP na Saída da Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="339"/>
        <source>Data de Produção Igual a Data de Programação da O.P.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="340"/>
        <source>Informar quantidade de peças na Pesagem Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="341"/>
        <source>Possui Etapas de Fabricação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="342"/>
        <source>Utiliza Turno de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="343"/>
        <source>Permite manipular Data Impressão na Saída da Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="344"/>
        <source>Ativar o controle de quantidade de etiquetas internas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="345"/>
        <source>Permite informar dias de validade nos itens a produzir na Ordem de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="347"/>
        <source>Informar Lote Abate no Lançamento de Condenações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="348"/>
        <source>Obrigatório Recebimento da Produção - Checagem de caixas produzidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="350"/>
        <source>Utiliza Mix Corte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="351"/>
        <source>Permite Alterar &quot;Modificar Tara&quot; nos Itens a Produduzir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="352"/>
        <source>Permite Localizar O.P na Saída da Produção com Código de Barras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="358"/>
        <source>LayOut Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="366"/>
        <source>Matéria-Prima/Insumos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="376"/>
        <source>Utiliza Retorno de Matéria-Prima ao Estoque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="380"/>
        <source>Tipo de Movimento Entrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="390"/>
        <source>Forma Entrada Padrão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="391"/>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="391"/>
        <source>Leitor</source>
        <translation type="unfinished">Reader</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="391"/>
        <source>Leitor e Balança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="396"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="635"/>
        <source>Insumos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="400"/>
        <source>Tipo Movimentação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="404"/>
        <source>Conta Contabil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="408"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="494"/>
        <source>Almoxarifado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="411"/>
        <source>Caso a Conta Contábil não seja informada aqui o sistema utilizará as definições de contabilização dentro do grupo do material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="420"/>
        <source>Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="424"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="428"/>
        <source>Procedência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="441"/>
        <source>Produção Conjunta (Consumo de Matéria-Prima e Outros Insumos por Ordem de Produção)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="450"/>
        <source>Data Início</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="453"/>
        <source>Ativar controle de Consumo de Insumos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="454"/>
        <source>Gerar Requisição Automática no Fechamento da OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="455"/>
        <source>Ativar processo de Entrada de Matéria-Prima (Pesagem/Leitor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="456"/>
        <source>Utiliza Unidade de Medida do Insumo Consumido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="457"/>
        <source>Exibir quantidade Programada na Entrada de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="458"/>
        <source>Permitir Substituir Matéria Prima na Entrada de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="459"/>
        <source>Bloqueia Matéria-Prima vencida na Entrada de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="460"/>
        <source>Ativar validação Procedência da Matéria-Prima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="461"/>
        <source>Obrigatório Informar Ordem de Recebimento na OP (Matéria-Prima)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="465"/>
        <source>Limite dias Data Abate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="469"/>
        <source>Local Recebimento de Animais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="477"/>
        <source>Processos de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="480"/>
        <source>Inclui Processo Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="481"/>
        <source>Altera Processo Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="482"/>
        <source>Exclui Processo Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="492"/>
        <source>Sequência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="493"/>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="495"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="508"/>
        <source>Entrada</source>
        <translation type="unfinished">Input</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="496"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="509"/>
        <source>Saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="497"/>
        <source>Agrupar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="498"/>
        <source>Imprimir Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="499"/>
        <source>Análise Resultado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="501"/>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="503"/>
        <source>Ordem Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="504"/>
        <source>Custeio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="515"/>
        <source>Cód.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="516"/>
        <source>Estação Trabalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="517"/>
        <source>Nome Computador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="527"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="529"/>
        <source>Controle de Lote Abate na OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="531"/>
        <source>Ativar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="536"/>
        <source>Permite usuário controlar a ativação na OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="537"/>
        <source>Comportamento Padrão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="540"/>
        <source>Ativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="540"/>
        <source>Inativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="543"/>
        <source>Informar Lote Abate na Pesagem de Produção de Acordo com Exigências do Mercado Destino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="551"/>
        <source>Usuários</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="554"/>
        <source>Inclui Usuário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="555"/>
        <source>Exclui Usuário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="562"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="563"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="680"/>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="564"/>
        <source>Operacional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="564"/>
        <source>Gerencial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="567"/>
        <source>1º</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="567"/>
        <source>2º</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="567"/>
        <source>3º</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="567"/>
        <source>4º</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="579"/>
        <source>Contabilidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="589"/>
        <source>Mão de Obra (M.O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="591"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="600"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="623"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="657"/>
        <source>Conta Débito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="593"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="602"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="613"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="626"/>
        <source>Conta Crédito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="595"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="604"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="615"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="629"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="638"/>
        <source>Histórico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="598"/>
        <source>Custos Indiretos (C.I.F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="612"/>
        <source>(Conta Débito parametrizada no Grupo de Família)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="617"/>
        <source>Produto Acabado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="621"/>
        <source>Permite Fechamento Parcial de Ordens de Produção (Produtos em Elaboração)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="632"/>
        <source>Produção em Elaboração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="642"/>
        <source>Inclui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="643"/>
        <source>Altera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="644"/>
        <source>Exclui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="653"/>
        <source>Família</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="655"/>
        <source>Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="665"/>
        <source>Indicadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="668"/>
        <source>Inclui Indicadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="669"/>
        <source>Altera Indicadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="670"/>
        <source>Exclui Indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="679"/>
        <source>Indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="686"/>
        <source>API Integração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="690"/>
        <source>Utiliza API de Integração Brivanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="693"/>
        <source>API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="695"/>
        <source>Modo Operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="696"/>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="696"/>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="698"/>
        <source>Gerenciar Integração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="708"/>
        <source>Automação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="712"/>
        <source>Utiliza Esteira Automatizada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="715"/>
        <source>Aplipack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="715"/>
        <source>Asuan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="715"/>
        <source>Conexão Balança/Leitor Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="716"/>
        <source>Torfresma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="716"/>
        <source>WR Automação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="716"/>
        <source>Nenhum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="722"/>
        <source>Esteira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="729"/>
        <source>Host Server Automação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="736"/>
        <source>Porta Automação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="738"/>
        <location filename="../src/lines/U_LinhaProducaoDetalheRegras.cpp" line="279"/>
        <source>Timeout Pesagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="745"/>
        <source>Milisegundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="754"/>
        <source>Modelo Pré-Etiqueta Produto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="757"/>
        <source>Modelo Pré-Etiqueta Quantidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="760"/>
        <source>Modelo Etiqueta de Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="764"/>
        <source>Código Linha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="771"/>
        <source>Imprimir Etiqueta de Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="772"/>
        <source>Automatizar Leitura de Pré-Etiqueta na Saída de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="773"/>
        <source>Utilizar Quantidade de Peças na Pré-Etiquetade Produto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="774"/>
        <source>Utilizar Etiqueta de Quantidade de Peças</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="775"/>
        <source>Utilizar ID Alfanumérico na Pré-Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="776"/>
        <source>Utilizar Ordem de produção na Pré-Etiqueta de Produto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="783"/>
        <source>Controle Formação Lote </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="785"/>
        <source>Utilizar Peso Líquido do Produto na Pré Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="787"/>
        <source>Confirmar Quantidade de Peças na Pesagem Secundária</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="66"/>
        <source>Empresa não cadastrada ou não permitida para o usuário.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="90"/>
        <source>Objeto de Custo inválido ou não cadastrado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="116"/>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="133"/>
        <source>Informe o Almoxarifado Produção!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="143"/>
        <source>Endereço almoxarifado não cadastrado ou não pertence ao Almoxarifado Produção informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="173"/>
        <source>Etiqueta não Cadastrada no Sistema!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="220"/>
        <source>ATENÇÃO! Lote não localizado. Por favor verfique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="246"/>
        <source>ATENÇÃO! Procedência não localizada. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="290"/>
        <source>Tipo Movimentação inválida ou não cadastrada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="307"/>
        <source>Almoxarifado inválido ou não cadastrado para essa empresa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="335"/>
        <source>Tipo de Movimentação não Cadastrado no Sistema ou não Informada como Entrada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="400"/>
        <source>Conta Contabil não está ativa ou não está cadastrada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="403"/>
        <source>Conta Contabil não é de ultimo nível ou não cadastrada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="463"/>
        <source>Histórico não está cadastrado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="151"/>
        <source>Deseja excluir o Registro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="185"/>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="202"/>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="227"/>
        <source>Deseja excluir registro?</source>
        <translation type="unfinished">Do you want to delete the record?</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="270"/>
        <source>Confirmação</source>
        <translation type="unfinished">Confirmation</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="271"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation type="unfinished">Data changed. Do you want to save the record?</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="328"/>
        <source>Atenção! Para existir uma pesagem de saída marcada como Automática, é necessário ter um processo seguinte agrupado, cuja a Pesagem de Entrada seja Automática.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheRegras.cpp" line="287"/>
        <source>Timeout Ping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalheBrivantaAPIContingencia</name>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="65"/>
        <source>Não foi possível ativar o modo Online, existe 1 log pendente</source>
        <translation>Could not switch to Online mode, there is 1 pending log</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="67"/>
        <source>Não foi possível ativar o modo Online, existem %1 logs pendentes</source>
        <translation>Could not switch to Online mode, there are %1 pending logs</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="73"/>
        <source>A reexecução parou: o serviço não respondeu (%1).</source>
        <translation>The re-run stopped: the service did not answer (%1).</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="85"/>
        <source>Brivanta API - Contingência</source>
        <translation>Brivanta API - Contingency</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="101"/>
        <source>Período de contingência</source>
        <translation>Contingency period</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="114"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="115"/>
        <source>Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="116"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="127"/>
        <source>Reexecutar Falhas</source>
        <translation>Re-run failures</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="140"/>
        <source>%v de %m</source>
        <translation>%v of %m</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="143"/>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="240"/>
        <source>Logs Pendentes</source>
        <translation>Pending logs</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="188"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="189"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="190"/>
        <source>Data/Hora do envio</source>
        <translation>Sent at</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="191"/>
        <source>Identificador</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="192"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="193"/>
        <source>Mensagem Retorno</source>
        <translation>Return message</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="194"/>
        <source>JSON (Enviado)</source>
        <translation>JSON (sent)</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="195"/>
        <source>JSON (Retorno)</source>
        <translation>JSON (returned)</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="237"/>
        <source>API Offline</source>
        <translation>API Offline</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="239"/>
        <source>Ativar Modo Online</source>
        <translation>Switch to Online mode</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="247"/>
        <source>API Online</source>
        <translation>API Online</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="249"/>
        <source>Ativar Modo Offline</source>
        <translation>Switch to Offline mode</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="250"/>
        <source>Falhas Pendentes (online)</source>
        <translation>Pending failures (online)</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="301"/>
        <source>Informe o motivo de contingência!</source>
        <translation>Enter the contingency reason!</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="312"/>
        <source>Linha de produção %1 não gravada: grave a linha antes de gerenciar a integração.</source>
        <translation>Production line %1 not saved: save the line before managing the integration.</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="323"/>
        <source>A linha de produção já está em contingência: outro usuário abriu um período.</source>
        <translation>The production line is already in contingency: another user opened a period.</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="397"/>
        <source>Reexecução concluída: %1 resolvida(s), %2 pendente(s).</source>
        <translation>Re-run finished: %1 settled, %2 pending.</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="436"/>
        <source>Operação Relizada com Sucesso!</source>
        <translation>Operation completed successfully!</translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalheIndicadores</name>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="43"/>
        <source>Detalhes Linha de Produção - Indicadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="58"/>
        <source>Indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="61"/>
        <source>Inclui Item Indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="62"/>
        <source>Exclui Item Indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="63"/>
        <source>Altera Item Indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="73"/>
        <source>Segmento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="74"/>
        <source>Limite Inferior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="75"/>
        <source>Faixa Inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="76"/>
        <source>Faixa Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="77"/>
        <source>Cor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="113"/>
        <source>Não há indicador disponível para esta linha.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="191"/>
        <source>É Necessário informar a Cor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="198"/>
        <source>Atenção! A Faixa Final deve ser maior ou igual à Faixa Inicial. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="213"/>
        <source>Atenção! A Faixa %1 informada já está dentro de outro intervalo de faixa cadastrado. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="216"/>
        <source>Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="216"/>
        <source>Inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="256"/>
        <source>Deseja excluir registro?</source>
        <translation type="unfinished">Do you want to delete the record?</translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalheIndicadoresItens</name>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="263"/>
        <source>Vermelho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="263"/>
        <source>Laranja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="264"/>
        <source>Amarelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="264"/>
        <source>Verde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="265"/>
        <source>Verde Claro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="265"/>
        <source>Azul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="266"/>
        <source>Azul Claro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="266"/>
        <source>Roxo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="267"/>
        <source>Rosa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="267"/>
        <source>Marrom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="268"/>
        <source>Cinza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="268"/>
        <source>Preto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="269"/>
        <source>Branco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="277"/>
        <source>Detalhes Linha de Produção - Indicadores Itens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="292"/>
        <source>Segmento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="293"/>
        <source>Limite Inferior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="300"/>
        <source>Faixa Inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="301"/>
        <source>Faixa Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="315"/>
        <source>Cor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalheInsumos</name>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="28"/>
        <source>Linha Produção Insumos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="59"/>
        <source>Família</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="60"/>
        <source>Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="61"/>
        <source>Conta Débito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="120"/>
        <source>Conta Contabil não está ativa ou não está cadastrada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="150"/>
        <source>Família não está cadastrada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="160"/>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="202"/>
        <source>Grupo não está cadastrado ou não está ativo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="218"/>
        <source>É obrigatório informar o grupo! Por favor verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="220"/>
        <source>É obrigatório informar a família! Por favor verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="222"/>
        <source>É obrigatório informar a conta contábil de débito! Por favor verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="229"/>
        <source>Atenção! O grupo informado não está ativo! Por favor verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="243"/>
        <source>Atenção! Esta família e grupo já estão cadastrados para esta linha de produção! Por favor verifique!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalheProcesso</name>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="100"/>
        <source>Linha de Produção Detalhe Processos Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="121"/>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="124"/>
        <source>Sequência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="130"/>
        <source>Pesagem Entrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="135"/>
        <source>Pesagem Saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="138"/>
        <source>Agrupar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="139"/>
        <source>Imprimir Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="145"/>
        <source>Almoxarifado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="147"/>
        <source>Custeio - Análise Resultado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="158"/>
        <source>Incluir terminais de entrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="158"/>
        <source>Incluir terminais de saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="159"/>
        <source>Excluir terminais de entrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="159"/>
        <source>Excluir terminais de saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="170"/>
        <source>Altera Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="181"/>
        <source>Cód.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="182"/>
        <source>Estação Trabalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="183"/>
        <source>Nome Computador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="184"/>
        <source>Produtos Relacionados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="188"/>
        <source>Entrada</source>
        <translation type="unfinished">Input</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="188"/>
        <source>Saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="225"/>
        <source>Processo não cadastrado no sistema! Por favor, verifique! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="251"/>
        <source>Almoxarifado não cadastrado no Sistema! Por favor, verifique! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="288"/>
        <source>Atenção! É obrigatório informar uma sequência!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="290"/>
        <source>Atenção! É obrigatório informar um Processo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="292"/>
        <source>Atenção! O campo Agrupar deve ser preenchido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="306"/>
        <source>Atenção! Este processo já está cadastrado para esta linha de produção!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="326"/>
        <source>Estação não cadastrada no Sistema ou já cadastrada para este processo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="374"/>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalheProcessoTerminal</name>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="384"/>
        <source>Detalhes Estação de Trabalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="392"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="393"/>
        <source>Estação Trabalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="394"/>
        <source>Nome Computador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="397"/>
        <source>Incluir Produtos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="398"/>
        <source>Excluir Produtos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="407"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="408"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="409"/>
        <source>Und</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="471"/>
        <source>Estação não cadastrada no Sistema ou já cadastrada para este processo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="522"/>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::TF_Localiza5</name>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="21"/>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="29"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="30"/>
        <source>Localiza um registro (F9)</source>
        <translation>Finds a record (F9)</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="33"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="34"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="60"/>
        <source>Registro não encontrado.</source>
        <translation>Record not found.</translation>
    </message>
</context>
<context>
    <name>korva::TF_LoginLiberacaoPesagemDesossa</name>
    <message>
        <location filename="../src/station/U_LoginLiberacaoPesagemDesossa.cpp" line="18"/>
        <source>Login para Liberação</source>
        <translation>Release Login</translation>
    </message>
    <message>
        <location filename="../src/station/U_LoginLiberacaoPesagemDesossa.cpp" line="47"/>
        <source>Senha e usuário não combinam !</source>
        <translation>User and password do not match!</translation>
    </message>
</context>
<context>
    <name>korva::TF_MensagemPadrao</name>
    <message>
        <location filename="../src/core/U_MensagemPadrao.cpp" line="19"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/core/U_MensagemPadrao.cpp" line="33"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/core/U_MensagemPadrao.cpp" line="35"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>korva::TF_Pesquisa5</name>
    <message>
        <location filename="../src/forms/base/C_Pesquisa5.cpp" line="18"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Pesquisa5.cpp" line="21"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>korva::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="68"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="69"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="70"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="71"/>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="79"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="72"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="73"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="74"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lowercase</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="75"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="80"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="81"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="82"/>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="76"/>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="77"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="78"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
</context>
<context>
    <name>korva::TF_PortaImpressao</name>
    <message>
        <location filename="../src/station/U_PortaImpressao.cpp" line="19"/>
        <source>Porta Impressão</source>
        <translation>Print Port</translation>
    </message>
    <message>
        <location filename="../src/station/U_PortaImpressao.cpp" line="22"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/station/U_PortaImpressao.cpp" line="23"/>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirms the print port</translation>
    </message>
    <message>
        <location filename="../src/station/U_PortaImpressao.cpp" line="34"/>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../src/station/U_PortaImpressao.cpp" line="61"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>No print port was chosen!</translation>
    </message>
</context>
<context>
    <name>korva::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/module/U_ProcessarContabilizacaoInconsistencia.cpp" line="33"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/module/U_ProcessarContabilizacaoInconsistencia.cpp" line="38"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/module/U_ProcessarContabilizacaoInconsistencia.cpp" line="39"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
</context>
<context>
    <name>korva::TF_Relatorio_Default5</name>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="21"/>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="72"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="76"/>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="89"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>Could not start printing the report.</translation>
    </message>
</context>
<context>
    <name>korva::TF_ResumoParadas</name>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="64"/>
        <source>Resumo de Paradas</source>
        <translation>Stop Summary</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="73"/>
        <source>&amp;Consultar</source>
        <translation>&amp;Query</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="73"/>
        <source>Resume as paradas do período</source>
        <translation>Summarizes the stops of the period</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="74"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="74"/>
        <source>Imprime o resumo</source>
        <translation>Prints the summary</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="89"/>
        <source>De</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="90"/>
        <source>Até</source>
        <translation>To</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="91"/>
        <location filename="../src/station/U_ResumoParadas.cpp" line="108"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="109"/>
        <source>Turno</source>
        <translation>Shift</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="110"/>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="111"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="112"/>
        <source>Paradas</source>
        <translation>Stops</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="113"/>
        <source>Tempo Total</source>
        <translation>Total Time</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="114"/>
        <source>Maior Parada</source>
        <translation>Longest Stop</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="143"/>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="171"/>
        <source>A data final é anterior à data inicial!</source>
        <translation>The end date is before the start date!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="190"/>
        <source>Fora de turno</source>
        <translation>Off shift</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="207"/>
        <source>Parada em aberto</source>
        <translation>Open stop</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="234"/>
        <source>%1 parada(s), %2 de parada</source>
        <translation>%1 stop(s), %2 stopped</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="245"/>
        <source>Resumo de Paradas de %1 a %2</source>
        <translation>Stop Summary from %1 to %2</translation>
    </message>
</context>
<context>
    <name>korva::TF_Single_Form5</name>
    <message>
        <location filename="../src/forms/base/C_Single_Form5.cpp" line="24"/>
        <location filename="../src/forms/base/C_Single_Form5.cpp" line="30"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Single_Form5.cpp" line="25"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>korva::TF_VerificaSenha</name>
    <message>
        <location filename="../src/station/U_VerificaSenha.cpp" line="19"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/station/U_VerificaSenha.cpp" line="30"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/station/U_VerificaSenha.cpp" line="31"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../src/station/U_VerificaSenha.cpp" line="75"/>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match !</translation>
    </message>
</context>
<context>
    <name>korva::TFilter5</name>
    <message>
        <location filename="../src/forms/base/C_Filter5.cpp" line="20"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Filter5.cpp" line="21"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>korva::TGradeLoteAbate</name>
    <message>
        <location filename="../src/station/GradeLoteAbate.cpp" line="11"/>
        <source>Número Lote</source>
        <translation>Lot Number</translation>
    </message>
    <message>
        <location filename="../src/station/GradeLoteAbate.cpp" line="11"/>
        <source>Qtd de peças</source>
        <translation>Pieces</translation>
    </message>
</context>
<context>
    <name>korva::TLogIntegracaoLinha</name>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="30"/>
        <source>Log da Integração</source>
        <translation>Integration log</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="39"/>
        <source>Atualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="40"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="59"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="60"/>
        <source>Data/Hora</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="61"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="62"/>
        <source>Identificador</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="63"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="64"/>
        <source>Mensagem Retorno</source>
        <translation>Return message</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="65"/>
        <source>Substituído por</source>
        <translation>Replaced by</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="66"/>
        <source>JSON (Enviado)</source>
        <translation>JSON (sent)</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="67"/>
        <source>JSON (Retorno)</source>
        <translation>JSON (returned)</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="71"/>
        <source>Resposta do serviço ao registro escolhido</source>
        <translation>The service&apos;s answer to the chosen entry</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="99"/>
        <source>Fora de contingência (últimos %1 dias)</source>
        <translation>Outside contingency (last %1 days)</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="114"/>
        <source>Contingência %1: %2 a %3 - %4</source>
        <translation>Contingency %1: %2 to %3 - %4</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="116"/>
        <source>Contingência %1: desde %2, em aberto - %3</source>
        <translation>Contingency %1: since %2, open - %3</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="150"/>
        <source>Situação: %1
Mensagem: %2

JSON (Retorno):
%3</source>
        <translation>Status: %1
Message: %2

JSON (returned):
%3</translation>
    </message>
</context>
<context>
    <name>korva::tBrivantaApi</name>
    <message>
        <location filename="../src/integration/EnderecoApi.cpp" line="12"/>
        <source>Porta de comunicação não detectada na url BrivantaAPI&quot; Por favor verifique</source>
        <translation>Communication port not found in the BrivantaAPI url&quot; Please check</translation>
    </message>
    <message>
        <location filename="../src/integration/U_BrivantaAPI.cpp" line="133"/>
        <source>Recurso %1 não parametrizado na BrivantaAPI! Por forvor verifique</source>
        <translation>Resource %1 not configured in the BrivantaAPI! Please check</translation>
    </message>
    <message>
        <location filename="../src/integration/U_BrivantaAPI.cpp" line="336"/>
        <source>Ordem de Compra Integração não Informada!</source>
        <translation>Integration purchase order not given!</translation>
    </message>
    <message>
        <location filename="../src/integration/U_BrivantaAPI.cpp" line="344"/>
        <source>A linha de produção %1 está em modo Offline sem período de contingência aberto: a operação não foi registrada. Abra a contingência da linha em &quot;Gerenciar Integração&quot;.</source>
        <translation>Production line %1 is in Offline mode without an open contingency period: the operation was not recorded. Open the line&apos;s contingency with &quot;Gerenciar Integração&quot;.</translation>
    </message>
    <message>
        <location filename="../src/integration/U_BrivantaAPI.cpp" line="357"/>
        <source>O modo de operação da linha de produção %1 mudou durante a operação. Tente novamente.</source>
        <translation>The operation mode of production line %1 changed during the operation. Try again.</translation>
    </message>
    <message>
        <location filename="../src/integration/U_BrivantaAPI.cpp" line="439"/>
        <source>Chave &quot;%1&quot; inválida no log de integração %2</source>
        <translation>Invalid key &quot;%1&quot; in integration log %2</translation>
    </message>
</context>
</TS>
